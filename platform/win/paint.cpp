// Repaint requests and the paint pass. The pass is the same whatever the host does: it
// paints every window with a waiting request once, parents before children and siblings in
// creation order (the topmost windows of the main window last).
#include <algorithm>

#include "platform/gfx/surface.h"
#include "platform/win/fresh_frame.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

// Requests beyond this many fold into one bounding box.
constexpr std::size_t kMaxRequests = 16;

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

Rect Bounding(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Adds `r` to a window's repaint requests: a request inside one already listed adds nothing,
// requests inside the new one are dropped, and a long list folds into its bounding box so the
// list stays short.
void AddRequest(std::vector<Rect>& requests, const Rect& r) {
  for (const Rect& old : requests) {
    if (Inside(r, old)) return;
  }
  std::erase_if(requests, [&](const Rect& old) { return Inside(old, r); });
  requests.push_back(r);
  if (requests.size() > kMaxRequests) {
    Rect box = requests.front();
    for (const Rect& q : requests) box = Bounding(box, q);
    requests.assign(1, box);
  }
}

// Children in stacking order, bottom first: creation order, with the topmost ones after
// the rest.
std::vector<std::uint32_t> Stacking(const WindowSystem& system, const WindowData& w) {
  std::vector<std::uint32_t> order = w.children;
  std::stable_partition(order.begin(), order.end(),
                        [&](std::uint32_t id) { return !system.Find(id)->topmost; });
  return order;
}

Rect ScreenRectOf(const WindowSystem& system, std::uint32_t id) {
  return ScreenRect(Hwnd{const_cast<WindowSystem*>(&system), id});
}

void CollectPaintOrder(const WindowSystem& system, std::uint32_t id,
                       std::vector<std::uint32_t>& out) {
  const WindowData* w = system.Find(id);
  if (!w || !w->visible) return;
  out.push_back(id);
  for (std::uint32_t child : Stacking(system, *w)) CollectPaintOrder(system, child, out);
}

void PaintWindow(WindowSystem& system, std::uint32_t id) {
  WindowData* w = system.Find(id);
  if (!w || w->invalid.empty()) return;
  std::vector<Rect> requests = std::move(w->invalid);
  bool erase = w->eraseInvalid;
  w->invalid.clear();
  w->eraseInvalid = false;

  Rect screen = ScreenRectOf(system, id);
  gfx::Region requested = gfx::Region(requests).Offset(screen.left, screen.top);
  gfx::Surface surface(system.Frame(), {screen.left, screen.top},
                       requested.Intersect(VisibleRegion(system, id)));
  if (erase) surface.FillRect({0, 0, screen.Width(), screen.Height()}, gfx::kWhite);
  // The paint is sent even when nothing of the window shows, so what a paint does never
  // depends on what happens to cover the window.
  SendMessage(system.Handle(id), Message{.kind = MessageKind::kPaint, .surface = &surface});
}

// Where painting and hit-testing start: the open modal dialog, which alone shows and takes
// input, else the main window.
std::uint32_t ShownRoot(const WindowSystem& system) {
  const std::uint32_t dialog = ModalDialog(system);
  return dialog ? dialog : system.MainId();
}

}  // namespace

gfx::Region VisibleRegion(const WindowSystem& system, std::uint32_t id) {
  Hwnd h{const_cast<WindowSystem*>(&system), id};
  if (!IsWindowVisible(h)) return {};
  const WindowData* w = system.Find(id);
  gfx::Region region{ScreenRectOf(system, id)};
  for (std::uint32_t child : w->children) {
    const WindowData* c = system.Find(child);
    if (c->visible && !c->seeThrough) region = region.Subtract(ScreenRectOf(system, child));
  }
  // Cut by every ancestor, and by the siblings stacked above the window and above each
  // ancestor.
  for (const WindowData* x = w; x->parent != 0;) {
    const WindowData* parent = system.Find(x->parent);
    region = region.Intersect(ScreenRectOf(system, parent->id));
    std::vector<std::uint32_t> order = Stacking(system, *parent);
    auto above = std::find(order.begin(), order.end(), x->id) + 1;
    for (auto it = above; it < order.end(); ++it) {
      const WindowData* s = system.Find(*it);
      if (s->visible && !s->seeThrough) region = region.Subtract(ScreenRectOf(system, *it));
    }
    x = parent;
  }
  return region;
}

void InvalidateRect(Hwnd window, const std::optional<Rect>& rect, bool erase) {
  WindowData* w = window ? window.system->Find(window) : nullptr;
  if (!w || w->destroying) return;
  Rect client{0, 0, w->rect.Width(), w->rect.Height()};
  Rect r = rect ? rect->Intersect(client) : client;
  if (r.Empty()) return;
  AddRequest(w->invalid, r);
  if (!w->seeThrough) w->eraseInvalid = w->eraseInvalid || erase;
  // See-through children show the parent through them, so they repaint with it.
  for (std::uint32_t child : w->children) {
    const WindowData* c = window.system->Find(child);
    if (!c->seeThrough) continue;
    Rect part = r.Intersect(c->rect);
    if (!part.Empty())
      InvalidateRect(window.system->Handle(child), part.Offset(-c->rect.left, -c->rect.top), false);
  }
}

void InvalidateScreenArea(WindowSystem& system, const Rect& area, bool erase) {
  std::vector<std::uint32_t> order;
  CollectPaintOrder(system, system.MainId(), order);
  for (std::uint32_t id : order) {
    Rect screen = ScreenRectOf(system, id);
    gfx::Region shown = VisibleRegion(system, id).Intersect(area);
    for (const Rect& r : shown.Rects())
      InvalidateRect(system.Handle(id), r.Offset(-screen.left, -screen.top), erase);
  }
}

void UpdateWindow(Hwnd window) {
  if (IsWindowVisible(window)) PaintWindow(*window.system, window.id);
}

void RunPendingPaints(WindowSystem& system) {
  std::vector<std::uint32_t> order;
  CollectPaintOrder(system, ShownRoot(system), order);
  for (std::uint32_t id : order) {
    if (IsWindowVisible(system.Handle(id))) PaintWindow(system, id);
  }
}

gfx::Bitmap PaintFreshFrame(WindowSystem& system) {
  gfx::Bitmap fresh(gfx::kScreenWidth, gfx::kScreenHeight, gfx::kWhite);
  std::vector<std::uint32_t> order;
  CollectPaintOrder(system, system.MainId(), order);
  for (std::uint32_t id : order) {
    Rect screen = ScreenRectOf(system, id);
    gfx::Surface surface(fresh, {screen.left, screen.top}, VisibleRegion(system, id));
    if (!system.Find(id)->seeThrough)
      surface.FillRect({0, 0, screen.Width(), screen.Height()}, gfx::kWhite);
    SendMessage(system.Handle(id), Message{.kind = MessageKind::kPaint, .surface = &surface});
  }
  return fresh;
}

Hwnd FindShownControl(const WindowSystem& system, int id) {
  std::vector<std::uint32_t> order;
  CollectPaintOrder(system, ShownRoot(system), order);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const WindowData* w = system.Find(*it);
    if (w->parent != 0 && w->controlId == id &&
        IsWindowVisible({const_cast<WindowSystem*>(&system), *it}))
      return Hwnd{const_cast<WindowSystem*>(&system), *it};
  }
  return {};
}

Hwnd WindowFromPoint(const WindowSystem& system, Point screen) {
  // Depth first from the top of the stack; a window that lets taps through sends the search
  // on to whatever lies beneath it.
  auto hit = [&](auto&& self, std::uint32_t id) -> std::uint32_t {
    const WindowData* w = system.Find(id);
    if (!w || !w->visible || !ScreenRectOf(system, id).Contains(screen)) return 0;
    std::vector<std::uint32_t> order = Stacking(system, *w);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      if (std::uint32_t found = self(self, *it)) return found;
    }
    return w->passesTaps ? 0 : id;
  };
  std::uint32_t found = hit(hit, ShownRoot(system));
  return found ? Hwnd{const_cast<WindowSystem*>(&system), found} : Hwnd{};
}

}  // namespace morvane::win
