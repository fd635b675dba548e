#pragma once

#include "platform/gfx/geometry.h"

namespace morvane::layout {

// The Settings page over the whole screen: a button a setting from the top, the keys below them
// down to the Close button.
inline constexpr int kSettingRowTop = 22;
inline constexpr int kSettingRowHeight = 22;
inline constexpr int kSettingRowGap = 2;
inline constexpr int kSettingsKeysBottom = 290;
inline constexpr gfx::Rect kSettingsClose{85, 294, 155, 316};

// The button of the setting `row`, from 0.
constexpr gfx::Rect SettingRow(int row) {
  const int top = kSettingRowTop + row * (kSettingRowHeight + kSettingRowGap);
  return {6, top, 234, top + kSettingRowHeight};
}

}  // namespace morvane::layout
