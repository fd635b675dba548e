#pragma once

// The taps of the end-to-end scripts that every screen's tests make: the title's way into the
// first mission, and the desk bar's icons, each tapped in the middle of its zone.

#include <string>

#include "ui/layout/desk_layout.h"

namespace morvane::testing {

// A script line that taps the middle of a desk icon's zone, halfway down the desk bar.
inline std::string DeskTap(layout::DeskIcon icon) {
  for (const layout::DeskZone& zone : layout::kDeskZones) {
    if (zone.icon != icon) continue;
    const gfx::Rect& bar = layout::kDeskBar;
    return "tap " + std::to_string((zone.first + zone.last) / 2) + " " +
           std::to_string((bar.top + bar.bottom) / 2) + "\n";
  }
  return {};
}

inline constexpr const char* kStartFirstMission = "tap 120 170\ntap 120 150\n";
inline const std::string kOpenMap = DeskTap(layout::DeskIcon::kGlobe);
inline const std::string kOpenArrest = DeskTap(layout::DeskIcon::kAgent);
inline const std::string kOpenMemos = DeskTap(layout::DeskIcon::kMemoTray);
inline const std::string kOpenDispatches = DeskTap(layout::DeskIcon::kDispatchTray);
inline const std::string kNewDay = DeskTap(layout::DeskIcon::kNewDay);
inline const std::string kOptions = DeskTap(layout::DeskIcon::kOptions);
// A tap on the reader's sheet: the next item.
inline constexpr const char* kReaderTap = "tap 120 120\n";

}  // namespace morvane::testing
