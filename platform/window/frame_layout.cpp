/*
 * Works out where the frame lies in the drawable and converts points between the two. LayOutFrame
 * picks the size through FittedPicture or FittingScale and centres it; the point conversions use
 * just the resulting offset and picture size, so they work alike in both modes. WindowToFrame lays
 * the frame out afresh on each call, so it must be given the sizes, scale and mode the picture was
 * drawn with.
 */
#include "platform/window/frame_layout.h"

#include <algorithm>

#include "platform/gfx/surface.h"

namespace morvane::window {
namespace {

using gfx::kScreenHeight;
using gfx::kScreenWidth;

// Division that rounds towards minus infinity, so that the pixels left of and above the frame
// stay outside it.
int FloorDiv(long long n, long long d) {
  // Needs a positive `d`. With d = 3, n = -1 gives -3 / 3 = -1, where plain division would give 0
  // and land inside the frame.
  return static_cast<int>(n >= 0 ? n / d : (n - d + 1) / d);
}

// The largest picture of the frame's shape in `drawable`, at least one frame pixel a pixel.
Size FittedPicture(Size drawable) {
  // Cross-multiplying finds the limiting side without fractions: 1080 × 1920 compares 345600 with
  // 460800, so the width limits and the picture is 1080 × 1440.
  Size p = drawable.width * kScreenHeight <= drawable.height * kScreenWidth
               ? Size{drawable.width, drawable.width * kScreenHeight / kScreenWidth}
               : Size{drawable.height * kScreenWidth / kScreenHeight, drawable.height};
  return p.width < kScreenWidth ? Size{kScreenWidth, kScreenHeight} : p;
}

}  // namespace

bool FrameLayout::Smoothed() const {
  return picture != Size{kScreenWidth * scale, kScreenHeight * scale};
}

FrameLayout LayOutFrame(Size window, Size drawable, int scale, ScalingMode mode) {
  Size picture;
  int s = 1;
  if (mode == ScalingMode::kFit) {
    picture = FittedPicture(drawable);
    // Rounded up, so that smoothing shrinks and never enlarges: a height of 1440 gives 5, a
    // picture first scaled up to 1600.
    s = (picture.height + kScreenHeight - 1) / kScreenHeight;
  } else {
    // Whole drawable pixels per window pixel: a density of 1.5 counts as 1.
    int density = window.width > 0 ? std::max(1, drawable.width / window.width) : 1;
    s = FittingScale(drawable, scale * density);
    picture = {kScreenWidth * s, kScreenHeight * s};
  }
  // An offset is negative where the picture is larger than the drawable, which crops both sides
  // alike.
  return {
      s, {(drawable.width - picture.width) / 2, (drawable.height - picture.height) / 2}, picture};
}

int FittingScale(Size area, int maxScale) {
  int fits = std::min(area.width / kScreenWidth, area.height / kScreenHeight);
  // The upper bound is raised to 1 because std::clamp needs its bounds in order; an area too small
  // for the frame still answers 1.
  return std::clamp(fits, 1, std::max(1, maxScale));
}

gfx::Point DrawableToFrame(gfx::Point at, const FrameLayout& layout) {
  return {
      FloorDiv(static_cast<long long>(at.x - layout.offset.x) * kScreenWidth, layout.picture.width),
      FloorDiv(static_cast<long long>(at.y - layout.offset.y) * kScreenHeight,
               layout.picture.height)};
}

gfx::Point FrameToDrawable(gfx::Point at, const FrameLayout& layout) {
  return {layout.offset.x + at.x * layout.picture.width / kScreenWidth,
          layout.offset.y + at.y * layout.picture.height / kScreenHeight};
}

std::optional<gfx::Point> WindowToFrame(gfx::Point at, Size window, Size drawable, int scale,
                                        bool clamp, ScalingMode mode) {
  // Both sizes are divisors below.
  if (window.width <= 0 || window.height <= 0) return std::nullopt;
  FrameLayout layout = LayOutFrame(window, drawable, scale, mode);
  // Window pixels to drawable pixels, then to frame pixels.
  gfx::Point d{static_cast<int>(static_cast<long long>(at.x) * drawable.width / window.width),
               static_cast<int>(static_cast<long long>(at.y) * drawable.height / window.height)};
  gfx::Point p = DrawableToFrame(d, layout);
  gfx::Rect frame{0, 0, kScreenWidth, kScreenHeight};
  if (frame.Contains(p)) return p;
  if (!clamp) return std::nullopt;
  return gfx::Point{std::clamp(p.x, 0, kScreenWidth - 1), std::clamp(p.y, 0, kScreenHeight - 1)};
}

}  // namespace morvane::window
