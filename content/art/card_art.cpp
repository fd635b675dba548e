#include "content/art/card_art.h"

#include <array>

#include "content/art/draw.h"
#include "content/art/map_art.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "ui/layout/asset_manifest.h"

namespace morvane::art {
namespace {

struct MissionCard {
  int bitmap;          // m_<bitmap>.bmp
  int country;         // index into the country table
  int start_offset;    // day of the year before day 1
  const char* target;  // what the briefing says of the target
};

// The mission table as the select screen offers it: index i is mission number i + 1.
// Missions 4 and 9 are shown by each other's file numbers.
constexpr std::array<MissionCard, 22> kMissions = {{
    {1, 0, 250, "South of France"},
    {2, 1, 300, "Somewhere in Belgium"},
    {3, 0, 120, "Paris"},
    {9, 2, 10, "Madrid landmark"},
    {5, 3, 310, "Unknown"},
    {6, 4, 50, "Belfast"},
    {7, 5, 130, "Naples"},
    {8, 4, 220, "Scotland or Ulster"},
    {4, 2, 50, "Sevilla"},
    {10, 3, 70, "Frankfurt"},
    {11, 1, 235, "A shopping street"},
    {12, 5, 105, "US interests"},
    {13, 0, 35, "West of France"},
    {14, 0, 295, "Paris or Lyon"},
    {15, 2, 44, "Barcelona"},
    {16, 2, 35, "Bilbao"},
    {17, 5, 165, "Tourist sites"},
    {18, 4, 55, "London area"},
    {19, 3, 315, "Unknown"},
    {20, 3, 99, "Hamburg airport"},
    {21, 4, 215, "Unknown"},
    {22, 1, 200, "Brussels"},
}};

constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// "8 September" for the first day of a mission.
std::string FirstDay(int start_offset) {
  int day = start_offset + 1;
  for (int m = 0; m < 12; ++m) {
    if (day <= kMonthDays[m]) return std::to_string(day) + " " + kMonths[m];
    day -= kMonthDays[m];
  }
  return "";
}

// The card's value face, narrowed for the few values that would run off the card's edge.
Font ValueFont(const Fonts& fonts, const std::string& text, int width) {
  for (Font font : {Font{Typeface::kSansBold, 10}, Font{Typeface::kSans, 10}}) {
    if (fonts.Width(font, text) <= width) return font;
  }
  return {Typeface::kSans, 9};
}

Bitmap Card(const ArtSources& sources, int index, const MissionCard& mission) {
  const Fonts& fonts = sources.fonts;
  Bitmap c(200, 105, kManila);
  Bevel(c, c.Bounds(), Shade(kManila, 2), kManilaDark);
  fonts.Draw(c, {Typeface::kSerifBold, 16}, {8, 3}, "Mission " + std::to_string(index + 1), kInk);
  RubberStamp(c, fonts, {146, 3, 194, 20}, "OPEN", kStampRed);
  Line(c, {6, 22}, {193, 22}, kManilaDark);
  Rect map{8, 27, 88, 99};
  Paste(c, CountryMap(sources, mission.country, map.Width(), map.Height()), {map.left, map.top});
  FrameRect(c, {map.left - 1, map.top - 1, map.right + 1, map.bottom + 1}, kInk);
  Font label{Typeface::kSans, 8};
  auto value = [&](int y, const std::string& text) {
    int room = c.Width() - 4 - 96;
    fonts.Draw(c, ValueFont(fonts, text, room), {96, y}, text, kInk);
  };
  fonts.Draw(c, label, {96, 27}, "Country", kInkSoft);
  value(37, kCountryNames[mission.country]);
  fonts.Draw(c, label, {96, 51}, "Suspected target", kInkSoft);
  value(61, mission.target);
  fonts.Draw(c, label, {96, 75}, "Day one", kInkSoft);
  value(85, FirstDay(mission.start_offset));
  return c;
}

}  // namespace

std::vector<Picture> MissionCards(const ArtSources& sources) {
  std::vector<Picture> cards;
  for (int i = 0; i < static_cast<int>(kMissions.size()); ++i) {
    cards.push_back(
        {layout::kMissionCards.FileOf(kMissions[i].bitmap), Card(sources, i, kMissions[i])});
  }
  return cards;
}

}  // namespace morvane::art
