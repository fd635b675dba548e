#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/geometry.h"

namespace morvane::ui {

enum class Direction { kLeft, kRight, kUp, kDown };

// The positions of `rects` in reading order: rows from the top, each from the left.
std::vector<std::size_t> ReadingOrder(std::span<const gfx::Rect> rects);

// The rectangle nearest to `from` in a direction: one whose centre lies past that edge of
// `from`, the distance that way counting once and the distance across twice, so that a
// move keeps to its row or column where it can. None when nothing lies that way.
std::optional<std::size_t> NearestToward(std::span<const gfx::Rect> rects, const gfx::Rect& from,
                                         Direction direction);

}  // namespace morvane::ui
