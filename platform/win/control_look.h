#pragma once

#include <filesystem>
#include <string_view>

#include "platform/gfx/font.h"
#include "platform/gfx/shared_font.h"
#include "platform/gfx/surface.h"

namespace morvane::win {

// How every standard control looks: black outlines, grey faces, 8-point Tahoma.
constexpr gfx::Color kFaceColor = gfx::Rgb(192, 192, 192);
constexpr gfx::Color kShadowColor = gfx::Rgb(128, 128, 128);
constexpr gfx::Color kDisabledTextColor = gfx::Rgb(128, 128, 128);
constexpr gfx::Color kHighlightColor = gfx::Rgb(0, 0, 128);

// The controls' font, from the font folder `fonts` (the window system's); made once and kept.
// Null where no font can be found, and then no text is drawn.
const gfx::Font* DialogFont(const std::filesystem::path& fonts);

enum class Align { kLeft, kCenter };

// One line of text, vertically centred in `box` and cut to it.
void DrawLabel(gfx::Surface& surface, const gfx::Font* font, const gfx::Rect& box,
               std::u16string_view text, Align align, gfx::Color color);

// A raised grey face with a black outline.
void DrawButtonFace(gfx::Surface& surface, const gfx::Rect& box);

// A filled triangle pointing up or down in the middle of `box`.
void DrawArrow(gfx::Surface& surface, const gfx::Rect& box, bool up, gfx::Color color);

}  // namespace morvane::win
