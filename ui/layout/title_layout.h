#pragma once

#include "platform/gfx/geometry.h"

namespace morvane::layout {

// The mission files: the slip under the Next band that tells how the mission shown went when it
// was last played to its end, its stamp at the left and the words after it.
inline constexpr gfx::Rect kRecordSlip{14, 253, 226, 273};
inline constexpr gfx::Rect kRecordStamp{3, 2, 51, 18};  // inside the slip
inline constexpr gfx::Point kRecordWordsAt{kRecordSlip.left + kRecordStamp.right + 6,
                                           kRecordSlip.top + 4};

}  // namespace morvane::layout
