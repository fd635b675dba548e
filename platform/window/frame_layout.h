#pragma once

#include <optional>

#include "platform/gfx/geometry.h"

namespace morvane::window {

struct Size {
  int width = 0;
  int height = 0;
};

// Where the 240 × 320 frame lies in the window's drawable: an integer scale and the offset of
// its top-left corner, in drawable pixels (which a high-DPI display makes larger than window
// pixels).
struct FrameLayout {
  int scale = 1;
  gfx::Point offset{};
  friend bool operator==(const FrameLayout&, const FrameLayout&) = default;
};

// The frame at `scale` window pixels per frame pixel, made as large as that but no larger
// than the drawable holds (at least 1), and centred: in full screen the rest is letter-box.
FrameLayout LayOutFrame(Size window, Size drawable, int scale);

// The largest scale at which the whole frame fits in `area`, from 1 to `maxScale`.
int FittingScale(Size area, int maxScale);

// The frame pixel under a window pixel (a mouse position), or nothing outside the frame.
// With `clamp`, a position outside is moved to the nearest frame pixel instead (for a drag
// that leaves the frame).
std::optional<gfx::Point> WindowToFrame(gfx::Point at, Size window, Size drawable, int scale,
                                        bool clamp);

}  // namespace morvane::window
