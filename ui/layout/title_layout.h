#pragma once

#include "platform/gfx/geometry.h"

namespace morvane::layout {

// The paper strip of a menu band whose picture starts at `top`: what a player reads as the
// band, and what the focus ring goes around.
constexpr gfx::Rect MenuStrip(int top) {
  return {14, top + 2, 226, top + 19};
}
// The mission files: the card of the mission shown.
inline constexpr gfx::Rect kMissionCard{20, 105, 220, 210};

// The mission files: the slip under the Next band that tells how the mission shown went when it
// was last played to its end, its stamp at the left and the words after it.
inline constexpr gfx::Rect kRecordSlip{14, 253, 226, 273};
inline constexpr gfx::Rect kRecordStamp{3, 2, 51, 18};  // inside the slip
inline constexpr gfx::Point kRecordWordsAt{kRecordSlip.left + kRecordStamp.right + 6,
                                           kRecordSlip.top + 4};

}  // namespace morvane::layout
