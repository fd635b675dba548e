/*
 * Places the fixed-size frame in a window at a whole-number scale and maps window positions back
 * to frame pixels. WindowToFrame derives its layout from LayOutFrame, so a click is resolved
 * against the same placement that function gives for drawing.
 */
#include "platform/window/frame_layout.h"

#include <algorithm>

#include "platform/gfx/surface.h"

namespace morvane::window {

FrameLayout LayOutFrame(Size window, Size drawable, int scale) {
  int density = window.width > 0 ? std::max(1, drawable.width / window.width) : 1;
  int fits = std::min(drawable.width / gfx::kScreenWidth, drawable.height / gfx::kScreenHeight);
  // With a window 480 wide, a drawable of 960 × 1280 and scale 2, density is 2 and the result is
  // 4. The floor of 1 makes the offset negative in a smaller drawable: 200 wide gives -20.
  int s = std::max(1, std::min(scale * density, fits));
  return {s,
          {(drawable.width - gfx::kScreenWidth * s) / 2,
           (drawable.height - gfx::kScreenHeight * s) / 2}};
}

int FittingScale(Size area, int maxScale) {
  int fits = std::min(area.width / gfx::kScreenWidth, area.height / gfx::kScreenHeight);
  // The inner max keeps the upper bound from falling below 1, which std::clamp requires.
  return std::clamp(fits, 1, std::max(1, maxScale));
}

std::optional<gfx::Point> WindowToFrame(gfx::Point at, Size window, Size drawable, int scale,
                                        bool clamp) {
  if (window.width <= 0 || window.height <= 0) return std::nullopt;
  FrameLayout layout = LayOutFrame(window, drawable, scale);
  // Window pixels to drawable pixels, then to frame pixels; floor division keeps the pixels
  // left of and above the frame outside it.
  auto toFrame = [&](int v, int windowSpan, int drawableSpan, int offset) {
    long long d = static_cast<long long>(v) * drawableSpan / windowSpan - offset;
    // At scale 3, d = -1 gives -3 / 3 = -1; plain division would give 0, a pixel inside the frame.
    return static_cast<int>(d >= 0 ? d / layout.scale : (d - layout.scale + 1) / layout.scale);
  };
  gfx::Point p{toFrame(at.x, window.width, drawable.width, layout.offset.x),
               toFrame(at.y, window.height, drawable.height, layout.offset.y)};
  gfx::Rect frame{0, 0, gfx::kScreenWidth, gfx::kScreenHeight};
  if (frame.Contains(p)) return p;
  if (!clamp) return std::nullopt;
  return gfx::Point{std::clamp(p.x, 0, gfx::kScreenWidth - 1),
                    std::clamp(p.y, 0, gfx::kScreenHeight - 1)};
}

}  // namespace morvane::window
