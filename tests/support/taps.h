#pragma once

// The script lines with which the tests play the game as a player does: taps on the title's
// and the mission files' bands, on the desk bar's icons and the reader's sheet, the ways into a
// mission, out of it and back, and the picks on the arrest screen. Each tap lands in the middle
// of what it aims at.

#include <array>
#include <cstddef>
#include <string>

#include "platform/gfx/geometry.h"
#include "platform/gfx/surface.h"
#include "ui/arrest/arrest_controls.h"
#include "ui/layout/desk_layout.h"
#include "ui/layout/reader_layout.h"
#include "ui/layout/title_layout.h"

namespace morvane::testing {

inline std::string Tap(int x, int y) {
  return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

inline std::string Tap(gfx::Point p) {
  return Tap(p.x, p.y);
}

inline gfx::Point Centre(const gfx::Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A tap across the middle of the screen, halfway down a band of the title screens.
inline std::string TapTitleBand(const layout::TapBand& band) {
  return Tap(gfx::kScreenWidth / 2, (band.top + band.bottom) / 2);
}

// The title's bands; the continue screen shows its own between Save and Exit.
inline const std::string kTitleInstructions = TapTitleBand(layout::kInstructionsBand.taps);
inline const std::string kTitleNewMission = TapTitleBand(layout::kNewMissionBand.taps);
inline const std::string kTitleLoad = TapTitleBand(layout::kLoadBand.taps);
inline const std::string kTitleSave = TapTitleBand(layout::kSaveBand.taps);
inline const std::string kTitleContinue = TapTitleBand(layout::kContinueBand.taps);
inline const std::string kTitleExit = TapTitleBand(layout::kExitBand.taps);
// The mission files: the card starts its mission, Next shows the next one, Back the title.
inline const std::string kFilesStart = TapTitleBand(layout::kStartBand);
inline const std::string kFilesNext = TapTitleBand(layout::kNextBand.taps);
inline const std::string kFilesBack = TapTitleBand(layout::kBackBand.taps);
// The instructions close at a tap anywhere on them.
inline const std::string kCloseInstructions = Tap(100, 100);

// From the title: the mission files, Next until `mission`, Start.
inline std::string StartFromTitle(int mission) {
  std::string script = kTitleNewMission;
  for (int i = 0; i < mission; ++i) script += kFilesNext;
  return script + kFilesStart;
}
inline const std::string kStartFirstMission = StartFromTitle(0);

// A tap in the middle of a desk icon's zone, halfway down the desk bar.
inline std::string DeskTap(layout::DeskIcon icon) {
  for (const layout::DeskZone& zone : layout::kDeskZones) {
    if (zone.icon == icon) return Tap((zone.first + zone.last) / 2, Centre(layout::kDeskBar).y);
  }
  return {};
}
inline const std::string kOpenMap = DeskTap(layout::DeskIcon::kGlobe);
inline const std::string kOpenArrest = DeskTap(layout::DeskIcon::kAgent);
inline const std::string kOpenMemos = DeskTap(layout::DeskIcon::kMemoTray);
inline const std::string kOpenDispatches = DeskTap(layout::DeskIcon::kDispatchTray);
inline const std::string kNewDay = DeskTap(layout::DeskIcon::kNewDay);
inline const std::string kOptions = DeskTap(layout::DeskIcon::kOptions);
// A tap on the reader's sheet: the next item.
inline const std::string kReaderTap = Tap(Centre(layout::kReaderScreen));

// From the title or the continue screen: loads `file` of the saves folder.
inline std::string LoadFromTitle(const std::string& file) {
  return kTitleLoad + "dialog " + file + "\n";
}
// Leaves play through the options icon, then saves from the continue screen as `file`.
inline std::string LeaveAndSave(const std::string& file) {
  return kOptions + kTitleSave + "dialog " + file + "\n";
}

// The arrest screen: a control by id, and a row picked from a dropped list, counted from the
// bottom of its 20-pixel field.
inline constexpr int kListRowHeight = 14;
inline constexpr std::array<int, 4> kNameFieldBottoms = {50, 75, 100, 125};
inline constexpr int kRoleFieldBottom = 165;

inline std::string Control(int id) {
  return "control " + std::to_string(id) + "\n";
}

inline std::string PickRow(int fieldBottom, int row) {
  return Tap(150, fieldBottom + 1 + row * kListRowHeight + kListRowHeight / 2);
}

// Drops a name list and picks the row.
inline std::string PickName(std::size_t role, int row) {
  return Control(ui::kNameSelectorIds[role]) + PickRow(kNameFieldBottoms[role], row);
}

// 0 Planner, 1 Financier, 2 Supplier, 3 Attacker.
inline std::string PickRole(int row) {
  return Control(ui::kRoleSelectorId) + PickRow(kRoleFieldBottom, row);
}

}  // namespace morvane::testing
