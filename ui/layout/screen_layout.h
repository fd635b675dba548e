#pragma once

#include "platform/gfx/geometry.h"

namespace morvane::layout {

// The 240 × 320 screen of the main window. During play a screen shows in the top area and the
// desk bar lies below it.
inline constexpr gfx::Rect kScreen{0, 0, 240, 320};
inline constexpr gfx::Rect kTopArea{0, 0, 240, 240};
inline constexpr gfx::Rect kDeskBar{0, kTopArea.bottom, 240, 320};

}  // namespace morvane::layout
