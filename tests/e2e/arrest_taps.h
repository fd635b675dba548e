#pragma once

// The taps of the end-to-end scripts that name persons on the arrest screen: a control by id,
// and a row picked from a dropped list.

#include <array>
#include <string>

#include "ui/arrest/arrest_controls.h"

namespace morvane::testing {

// Rows of a dropped list, from the bottom of its 20-pixel field.
inline constexpr int kListRowHeight = 14;
inline constexpr std::array<int, 4> kNameFieldBottoms = {50, 75, 100, 125};
inline constexpr int kRoleFieldBottom = 165;

inline std::string Control(int id) {
  return "control " + std::to_string(id) + "\n";
}

inline std::string PickRow(int fieldBottom, int row) {
  return "tap 150 " + std::to_string(fieldBottom + 1 + row * kListRowHeight + kListRowHeight / 2) +
         "\n";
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
