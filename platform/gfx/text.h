#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"

namespace morvane::gfx {

class Surface;

// Every text is drawn in black; where the surface's text background is opaque, each line's
// cell is filled with white first.
constexpr Color kTextColor = kBlack;
constexpr Color kTextBackgroundColor = kWhite;

// One line of text with its top-left corner at `at`, clipped only by the surface.
void DrawTextLine(Surface& surface, const Font& font, Point at, std::u16string_view text);

// Text word-wrapped in `box`, left-aligned from the top, clipped to the box.
void DrawTextInBox(Surface& surface, const Font& font, const Rect& box, std::u16string_view text);

// `text` as it fits on one line `width` pixels wide: whole if it fits, else cut after the last
// character (never inside a surrogate pair) after which the rest of the line, trailing spaces
// dropped, and "…" still fit.
std::u16string FitToWidth(const Font& font, std::u16string_view text, int width);

// The same with the shared font of that description from the font folder `fonts` (see
// SharedFont); false (and nothing drawn) if no font could be made. Usable on any surface, with
// or without a window.
bool DrawTextLine(Surface& surface, const std::filesystem::path& fonts, const FontSpec& wanted,
                  Point at, std::u16string_view text);
bool DrawTextInBox(Surface& surface, const std::filesystem::path& fonts, const FontSpec& wanted,
                   const Rect& box, std::u16string_view text);

}  // namespace morvane::gfx
