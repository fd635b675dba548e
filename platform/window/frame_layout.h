#pragma once

#include <optional>

#include "platform/gfx/geometry.h"

namespace morvane::window {

// The largest window scale, on the command line and for the fit of full screen.
constexpr int kMaxScale = 16;

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// How the picture fills the window: every frame pixel the same whole number of drawable pixels
// (letter-boxed where the window is larger), or as large as the window holds, the frame first
// scaled up by a whole number and then smoothed down, so that its pixels stay square-looking.
enum class ScalingMode { kWholeNumber, kFit };

// Where the 240 × 320 frame lies in the window's drawable (which a high-DPI display makes
// larger than window pixels): the offset of its top-left corner and its size, both in drawable
// pixels, and the whole number of drawable pixels per frame pixel it is first scaled up by.
// The picture is that scale exactly, or smaller where it is smoothed down to fit.
struct FrameLayout {
  int scale = 1;
  gfx::Point offset{};
  Size picture{};
  bool Smoothed() const;
  friend bool operator==(const FrameLayout&, const FrameLayout&) = default;
};

// The frame at `scale` window pixels per frame pixel, made as large as that but no larger than
// the drawable holds (at least 1), and centred: in full screen the rest is letter-box. Fitted,
// the picture is the largest of the frame's shape that the drawable holds, whatever the scale.
FrameLayout LayOutFrame(Size window, Size drawable, int scale,
                        ScalingMode mode = ScalingMode::kWholeNumber);

// The largest scale at which the whole frame fits in `area`, from 1 to `maxScale`.
int FittingScale(Size area, int maxScale);

// The frame pixel under a drawable pixel of `layout`, which may lie outside the frame.
gfx::Point DrawableToFrame(gfx::Point at, const FrameLayout& layout);
// The drawable pixel where the frame pixel `at` begins (`at` may be the frame's far edge).
gfx::Point FrameToDrawable(gfx::Point at, const FrameLayout& layout);

// The frame pixel under a window pixel (a mouse position), or nothing outside the frame.
// With `clamp`, a position outside is moved to the nearest frame pixel instead (for a drag
// that leaves the frame).
std::optional<gfx::Point> WindowToFrame(gfx::Point at, Size window, Size drawable, int scale,
                                        bool clamp, ScalingMode mode = ScalingMode::kWholeNumber);

}  // namespace morvane::window
