// Creating, destroying, showing and moving windows, and the questions about them.
#include <algorithm>

#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

// Null both for an empty handle and for a window that is gone, so the functions below can take
// stale handles.
WindowData* Data(Hwnd h) {
  return h ? h.system->Find(h) : nullptr;
}

// Invalidates a shown window and every shown descendant, as a window that appears must be
// drawn whole.
void InvalidateShownTree(WindowSystem& system, std::uint32_t id) {
  WindowData* w = system.Find(id);
  if (!w || !w->visible) return;
  InvalidateRect(system.Handle(id), std::nullopt, true);
  for (std::uint32_t child : w->children) InvalidateShownTree(system, child);
}

// Tells a window before its children. MarkDestroying has to run first: a procedure that calls
// DestroyWindow on part of the tree then returns at once, and no child can be added during the
// walk.
void SendDestroyTree(WindowSystem& system, std::uint32_t id) {
  WindowData* w = system.Find(id);
  if (!w) return;
  SendMessage(system.Handle(id), Message{.kind = MessageKind::kDestroy});
  // The procedure may have destroyed children itself; walk what is left.
  w = system.Find(id);
  if (!w) return;
  std::vector<std::uint32_t> children = w->children;
  for (std::uint32_t child : children) SendDestroyTree(system, child);
}

// Removes the children first and sends no messages. Capture and popup are cleared along the way so
// that neither names a window that no longer exists.
void RemoveTree(WindowSystem& system, std::uint32_t id) {
  WindowData* w = system.Find(id);
  if (!w) return;
  std::vector<std::uint32_t> children = w->children;
  for (std::uint32_t child : children) RemoveTree(system, child);
  if (system.capture == id) system.capture = 0;
  if (system.popup == id) {
    system.popup = 0;
    system.dismissPopup = nullptr;
  }
  system.Remove(id);
}

void MarkDestroying(WindowSystem& system, std::uint32_t id) {
  WindowData* w = system.Find(id);
  if (!w) return;
  w->destroying = true;
  for (std::uint32_t child : w->children) MarkDestroying(system, child);
}

}  // namespace

bool RegisterWindowClass(WindowSystem& system, std::u16string_view name, WindowProc proc) {
  return system.AddClass(std::u16string(name), std::move(proc));
}

Hwnd CreateWindowWithProc(WindowSystem& system, const WindowSpec& spec, WindowProc proc,
                          std::unique_ptr<ControlState> state) {
  WindowData* parent = nullptr;
  if (spec.parent) {
    parent = system.Find(spec.parent);
    // A parent on its way out takes no new children, as they would miss the walk that destroys the
    // tree.
    if (!parent || parent->destroying) return {};
  } else if (system.MainId() != 0) {
    return {};
  }
  auto w = std::make_unique<WindowData>();
  w->id = system.NextId();
  w->parent = parent ? parent->id : 0;
  w->rect = parent ? spec.rect : Rect{0, 0, gfx::kScreenWidth, gfx::kScreenHeight};
  w->controlId = spec.id;
  w->text = spec.title;
  w->proc = std::move(proc);
  w->state = std::move(state);
  std::uint32_t id = w->id;
  // The window is stored and listed with its parent before kCreate goes out, so its procedure can
  // already use the handle and create children. It stays hidden until then, and ShowWindow
  // requests the painting of the finished tree.
  system.Add(std::move(w));
  if (parent) {
    parent->children.push_back(id);
  } else {
    system.SetMain(id);
  }
  Hwnd h = system.Handle(id);
  SendMessage(h, Message{.kind = MessageKind::kCreate, .value = spec.createValue});
  if (spec.visible) ShowWindow(h, true);
  // The procedure may have destroyed the window while handling kCreate or being shown.
  return IsWindow(h) ? h : Hwnd{};
}

Hwnd CreateAppWindow(WindowSystem& system, const WindowSpec& spec) {
  const WindowProc* proc = system.ClassProc(std::u16string(spec.className));
  AssertCorrectUse(proc != nullptr, "the window class was never registered");
  if (!proc) return {};
  return CreateWindowWithProc(system, spec, *proc, nullptr);
}

void DestroyWindow(Hwnd window) {
  WindowData* w = Data(window);
  if (!w || w->destroying) return;
  WindowSystem& system = *window.system;
  // Visibility and place are read now, while the window and its ancestors still exist; afterwards
  // there is nothing left to measure.
  bool wasShown = IsWindowVisible(window);
  bool covered = VisibleRegion(system, w->id).Empty();
  Rect area = ScreenRect(window);
  MarkDestroying(system, w->id);
  SendDestroyTree(system, w->id);
  w = system.Find(window.id);
  // A procedure may have destroyed an ancestor during the walk, which has then removed this window
  // as well.
  if (!w) return;
  // Keeps the parent's list free of dead ids, on which GetDlgItem relies.
  if (WindowData* parent = system.Find(w->parent)) std::erase(parent->children, w->id);
  RemoveTree(system, window.id);
  if (wasShown && !covered) InvalidateScreenArea(system, area, true);
}

bool IsWindow(Hwnd window) {
  return Data(window) != nullptr;
}

void ShowWindow(Hwnd window, bool show) {
  WindowData* w = Data(window);
  if (!w || w->destroying || w->visible == show) return;
  WindowSystem& system = *window.system;
  if (show) {
    w->visible = true;
    // Under a hidden ancestor only the flag changes; the window is drawn once that ancestor is
    // shown.
    if (IsWindowVisible(window)) InvalidateShownTree(system, w->id);
    return;
  }
  // Both are taken before the flag is cleared, since IsWindowVisible would answer false
  // afterwards.
  bool wasShown = IsWindowVisible(window);
  Rect area = ScreenRect(window);
  w->visible = false;
  if (system.capture == w->id) system.capture = 0;
  if (wasShown) InvalidateScreenArea(system, area, true);
}

// Climbs to the main window, the one with parent 0, and stops at the first hidden window on the
// way.
bool IsWindowVisible(Hwnd window) {
  if (!window) return false;
  const WindowData* w = window.system->Find(window);
  while (w) {
    if (!w->visible) return false;
    if (w->parent == 0) return true;
    w = window.system->Find(w->parent);
  }
  return false;
}

void EnableWindow(Hwnd window, bool enable) {
  WindowData* w = Data(window);
  if (!w || w->enabled == enable) return;
  w->enabled = enable;
  InvalidateRect(window, std::nullopt, true);
}

bool IsWindowEnabled(Hwnd window) {
  const WindowData* w = Data(window);
  return w && w->enabled;
}

// The main window cannot be moved, and an unchanged rectangle causes no repaint. Children keep
// their rectangles, which are relative to this window, and so move along with it.
void MoveWindow(Hwnd window, const Rect& rect) {
  WindowData* w = Data(window);
  if (!w || w->parent == 0 || w->rect == rect) return;
  WindowSystem& system = *window.system;
  bool shown = IsWindowVisible(window);
  // Read before the rectangle changes, to repaint what the window uncovers.
  Rect oldArea = ScreenRect(window);
  w->rect = rect;
  if (!shown) return;
  InvalidateScreenArea(system, oldArea, true);
  InvalidateShownTree(system, w->id);
}

Rect WindowRect(Hwnd window) {
  const WindowData* w = Data(window);
  return w ? w->rect : Rect{};
}

// Adds up the ancestors' offsets without clipping: a button at (5,5) in a dialog at (20,30) of the
// main window starts at (25,35).
Rect ScreenRect(Hwnd window) {
  const WindowData* w = Data(window);
  if (!w) return {};
  Rect r = w->rect;
  for (const WindowData* p = window.system->Find(w->parent); p; p = window.system->Find(p->parent))
    r = r.Offset(p->rect.left, p->rect.top);
  return r;
}

Rect ClientRect(Hwnd window) {
  const WindowData* w = Data(window);
  return w ? Rect{0, 0, w->rect.Width(), w->rect.Height()} : Rect{};
}

Hwnd GetParent(Hwnd window) {
  const WindowData* w = Data(window);
  return w && w->parent ? window.system->Handle(w->parent) : Hwnd{};
}

Hwnd MainWindow(const WindowSystem& system) {
  // A handle carries a non-const system pointer, so the const is cast away to build one.
  return system.MainId() ? Hwnd{const_cast<WindowSystem*>(&system), system.MainId()} : Hwnd{};
}

int ControlId(Hwnd window) {
  const WindowData* w = Data(window);
  return w ? w->controlId : 0;
}

Hwnd GetDlgItem(Hwnd parent, int id) {
  const WindowData* w = Data(parent);
  if (!w) return {};
  for (std::uint32_t child : w->children) {
    // Find is not checked for null here: child lists name only windows that exist.
    if (parent.system->Find(child)->controlId == id) return parent.system->Handle(child);
  }
  return {};
}

void SetWindowText(Hwnd window, std::u16string_view text) {
  WindowData* w = Data(window);
  // Setting the same text again requests no repaint.
  if (!w || w->text == text) return;
  w->text = text;
  InvalidateRect(window, std::nullopt, true);
}

std::u16string WindowText(Hwnd window) {
  const WindowData* w = Data(window);
  return w ? w->text : std::u16string();
}

std::intptr_t SendMessage(Hwnd window, const Message& message) {
  WindowData* w = Data(window);
  if (!w) return 0;
  // A copy, so a procedure that destroys its own window still runs to its end.
  WindowProc proc = w->proc;
  return proc ? proc(window, message) : DefaultProc(window, message);
}

std::intptr_t DefaultProc(Hwnd window, const Message& message) {
  if (message.kind == MessageKind::kClose) DestroyWindow(window);
  return 0;
}

void PostQuitMessage(WindowSystem& system, int code) {
  // The first request wins; later codes are dropped.
  if (!system.quitCode) system.quitCode = code;
}

// Requests no repaint, so a change to a window already shown appears only when something else
// repaints the area.
void SetWindowTraits(Hwnd window, bool passesTaps, bool seeThrough, bool topmost) {
  WindowData* w = Data(window);
  if (!w) return;
  w->passesTaps = passesTaps;
  w->seeThrough = seeThrough;
  w->topmost = topmost;
}

void SetCapture(Hwnd window) {
  // A window that is gone leaves the present capture as it is.
  if (WindowData* w = Data(window)) window.system->capture = w->id;
}

void ReleaseCapture(WindowSystem& system) {
  system.capture = 0;
}

}  // namespace morvane::win
