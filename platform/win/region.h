#pragma once

#include <vector>

#include "platform/gfx/geometry.h"

namespace morvane::win {

using gfx::Rect;

// A region as a list of rectangles that do not overlap.

// The part of `region` outside `hole`.
std::vector<Rect> Subtract(const std::vector<Rect>& region, const Rect& hole);
// The part of `region` inside `box`.
std::vector<Rect> Intersect(const std::vector<Rect>& region, const Rect& box);
// Adds `r` to a list of repaint requests: a request inside one already listed adds nothing,
// requests inside the new one are dropped, and a long list folds into its bounding box so the
// list stays short.
void AddRequest(std::vector<Rect>& requests, const Rect& r);
// The requests as a region of non-overlapping rectangles.
std::vector<Rect> RequestsToRegion(const std::vector<Rect>& requests);

}  // namespace morvane::win
