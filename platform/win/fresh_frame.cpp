#include "platform/win/fresh_frame.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/win/window.h"

namespace morvane::win {
namespace {

// Shown windows in paint order: parents before children, siblings bottom first.
void CollectShown(WindowSystem& system, std::uint32_t id, std::vector<std::uint32_t>& out) {
  const WindowData* w = system.Find(id);
  if (!w || !w->visible) return;
  out.push_back(id);
  std::vector<std::uint32_t> children = w->children;
  std::stable_partition(children.begin(), children.end(),
                        [&](std::uint32_t child) { return !system.Find(child)->topmost; });
  for (std::uint32_t child : children) CollectShown(system, child, out);
}

bool Ignored(const gfx::Region& ignored, Point p) {
  for (const gfx::Rect& r : ignored.Rects()) {
    if (r.Contains(p)) return true;
  }
  return false;
}

}  // namespace

gfx::Bitmap PaintFreshFrame(WindowSystem& system) {
  gfx::Bitmap fresh(gfx::kScreenWidth, gfx::kScreenHeight, gfx::kWhite);
  std::vector<std::uint32_t> order;
  CollectShown(system, system.MainId(), order);
  for (std::uint32_t id : order) {
    const WindowData* w = system.Find(id);
    if (!w) continue;
    Hwnd h = system.Handle(id);
    Rect screen = ScreenRect(h);
    gfx::Surface surface(fresh, {screen.left, screen.top}, VisibleRegion(system, id));
    if (!w->seeThrough) surface.FillRect({0, 0, screen.Width(), screen.Height()}, gfx::kWhite);
    SendMessage(h, Message{.kind = MessageKind::kPaint, .surface = &surface});
  }
  return fresh;
}

std::optional<StaleFrame> CheckFrame(WindowSystem& system, const FrameCheck& check) {
  gfx::Bitmap fresh;
  check.paintUnseen([&] { fresh = PaintFreshFrame(system); });
  const gfx::Region ignored = check.drawnAnew();
  const gfx::Bitmap& shown = system.Frame();
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      if (shown.At(x, y) != fresh.At(x, y) && !Ignored(ignored, {x, y}))
        return StaleFrame{{x, y}, std::move(fresh)};
    }
  }
  return std::nullopt;
}

}  // namespace morvane::win
