/*
 * Gives the art code its shared named colours as compile-time constants, with channels in red,
 * green, blue order. Pictures use them directly or blend them with Mix, so changing one value also
 * shifts the tints made from it.
 */
#pragma once

#include "platform/gfx/geometry.h"

namespace morvane::art {

using gfx::Rgb;

// The one sober palette every picture draws from.
inline constexpr gfx::Color kInk = Rgb(24, 26, 32);
inline constexpr gfx::Color kInkSoft = Rgb(88, 90, 98);
inline constexpr gfx::Color kRule = Rgb(168, 170, 176);
inline constexpr gfx::Color kPaper = Rgb(255, 255, 255);
inline constexpr gfx::Color kPaperEdge = Rgb(200, 198, 190);
inline constexpr gfx::Color kCream = Rgb(247, 243, 230);
inline constexpr gfx::Color kManila = Rgb(226, 204, 150);
inline constexpr gfx::Color kManilaDark = Rgb(184, 158, 102);
inline constexpr gfx::Color kWoodDark = Rgb(58, 34, 20);
inline constexpr gfx::Color kWood = Rgb(92, 56, 32);
inline constexpr gfx::Color kWoodLight = Rgb(122, 78, 44);
inline constexpr gfx::Color kBlotter = Rgb(44, 66, 56);
inline constexpr gfx::Color kBlotterDark = Rgb(30, 46, 40);
inline constexpr gfx::Color kSea = Rgb(196, 222, 236);
inline constexpr gfx::Color kSeaDeep = Rgb(164, 198, 222);
inline constexpr gfx::Color kSeaLine = Rgb(146, 184, 210);
// Also the halo around place names on the full-size map, which lets them blend into the country's
// own land.
inline constexpr gfx::Color kLand = Rgb(246, 238, 214);
inline constexpr gfx::Color kLandAbroad = Rgb(226, 226, 220);
// Border and coast of the map's own country. DrawLand gives neighbours paler lines from its own
// table, so these two must stay darker to stand out.
inline constexpr gfx::Color kBorder = Rgb(128, 118, 100);
inline constexpr gfx::Color kCoast = Rgb(92, 120, 144);
inline constexpr gfx::Color kStampRed = Rgb(176, 36, 40);
inline constexpr gfx::Color kNavy = Rgb(30, 48, 88);
inline constexpr gfx::Color kBrass = Rgb(196, 156, 72);
inline constexpr gfx::Color kSteel = Rgb(120, 128, 136);
inline constexpr gfx::Color kSteelLight = Rgb(176, 182, 188);
inline constexpr gfx::Color kFaxGray = Rgb(112, 112, 112);
// Keyed pictures let pure white through; paper inside them uses this instead.
inline constexpr gfx::Color kNearWhite = Rgb(254, 254, 252);

}  // namespace morvane::art
