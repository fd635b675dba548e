/*
 * Paints the shown windows afresh, compares the result pixel by pixel with the frame on show, and
 * reports the first difference outside the areas that a paint draws differently each time.
 */
#include "platform/win/fresh_frame.h"

namespace morvane::win {
namespace {

bool Ignored(const gfx::Region& ignored, Point p) {
  for (const gfx::Rect& r : ignored.Rects()) {
    if (r.Contains(p)) return true;
  }
  return false;
}

}  // namespace

std::optional<StaleFrame> CheckFrame(WindowSystem& system, const FrameCheck& check) {
  gfx::Bitmap fresh;
  check.paintUnseen([&] { fresh = PaintFreshFrame(system); });
  const gfx::Region ignored = check.drawnAnew();
  const gfx::Bitmap& shown = system.Frame();
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      // The region's rectangles are searched just for pixels that differ.
      if (shown.At(x, y) != fresh.At(x, y) && !Ignored(ignored, {x, y}))
        return StaleFrame{{x, y}, std::move(fresh)};
    }
  }
  return std::nullopt;
}

}  // namespace morvane::win
