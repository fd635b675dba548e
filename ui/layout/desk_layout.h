#pragma once

#include <optional>

#include "platform/gfx/geometry.h"
#include "ui/layout/screen_layout.h"

namespace morvane::layout {

// The desk bar below the top area: the desk picture, its icons, and the date on the calendar.
inline constexpr gfx::Point kDeskAt{0, kDeskBar.top};
inline constexpr gfx::Point kGlobeAt{0, 245};
inline constexpr gfx::Point kAgentAt{36, 245};
inline constexpr gfx::Point kNewDayAt{144, 247};
inline constexpr gfx::Point kOptionsAt{190, 245};
inline constexpr gfx::Point kMemoTrayAt{72, 245};
inline constexpr gfx::Point kDispatchTrayAt{108, 245};

// The date's part of the desk, and the trays' parts down to the bottom.
inline constexpr gfx::Rect kDateRect{140, 240, 200, 270};
inline constexpr gfx::Rect kMemoTrayRect{72, 240, 108, 320};
inline constexpr gfx::Rect kDispatchTrayRect{108, 240, 144, 320};

// The date: the day of the month above the month, both centred on the calendar's page.
inline constexpr int kCalendarCentre = 164;
inline constexpr int kDayTextTop = 243;
inline constexpr int kMonthTextTop = 253;
// The desk calendar, which the new-day icon is printed on: a little wider than the icon, so
// that long month names printed from x = 142 still fall on paper.
inline constexpr gfx::Rect kCalendar{137, 240, 190, 292};
// The rows an icon and the label printed below it take, which the focus ring goes around.
inline constexpr int kDeskIconTop = 243;
inline constexpr int kDeskLabelBottom = 309;
// Around the options icon once the mission is over.
inline constexpr gfx::Rect kOptionsFrame{187, 242, 233, 309};

enum class DeskIcon { kGlobe, kAgent, kMemoTray, kDispatchTray, kNewDay, kOptions };

// The icons' tap zones by x alone, both ends included; the gaps between them do nothing.
struct DeskZone {
  int first;
  int last;
  DeskIcon icon;
};
inline constexpr DeskZone kDeskZones[] = {
    {0, 35, DeskIcon::kGlobe},      {36, 71, DeskIcon::kAgent},
    {72, 107, DeskIcon::kMemoTray}, {108, 143, DeskIcon::kDispatchTray},
    {144, 179, DeskIcon::kNewDay},  {191, 229, DeskIcon::kOptions},
};

constexpr std::optional<DeskIcon> DeskIconAt(int x) {
  for (const DeskZone& zone : kDeskZones) {
    if (x >= zone.first && x <= zone.last) return zone.icon;
  }
  return std::nullopt;
}

}  // namespace morvane::layout
