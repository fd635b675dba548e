#pragma once

#include <cstdint>
#include <string_view>

#include "content/art/draw.h"
#include "content/art/text.h"

namespace morvane::art {

// Surfaces and desk objects shared by several pictures, so every screen has the same look.

// Dark wooden desk top with horizontal grain; `seed` varies the grain between pieces.
void WoodGrain(Bitmap& c, const Rect& r, std::uint64_t seed);
// The green leather blotter the papers lie on.
void Leather(Bitmap& c, const Rect& r, std::uint64_t seed);
// A sheet of paper with a grey edge and a shadow to its right and bottom (inside `r`).
void PaperSheet(Bitmap& c, const Rect& r, Color paper);
// A rubber stamp: a double frame with capitals, ink slightly broken.
void RubberStamp(Bitmap& c, const Fonts& fonts, const Rect& r, std::string_view text, Color ink);
// The service emblem: a navy seal, brass ring and a white compass star.
enum class EmblemDetail { kFull, kFourPoints };
void Emblem(Bitmap& c, const Rect& box, EmblemDetail detail = EmblemDetail::kFull);
// The program icon: the emblem on a dark square, `size` × `size`, drawn at each size the
// program and the desktop ask for (16 to 256), simplified below 32.
inline constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The icon at one size.
Bitmap ProgramIcon(int size);
// The same emblem for a phone's launcher, which may cut any shape out of the square: the navy
// reaches every edge and the emblem stays inside the central circle of 80 % of the side.
Bitmap MaskableIcon(int size);
// A menu line of the title screens: a paper strip with a tab marker and a label.
void MenuBand(Bitmap& c, const Fonts& fonts, int top, std::string_view label);
// Light lines that stand for printed text, for newspapers and forms seen from afar.
void GreekedLines(Bitmap& c, const Rect& r, int spacing, Color color, std::uint64_t seed);

}  // namespace morvane::art
