#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win/message.h"

namespace morvane::win {

// Registers a window class: every window created with `name` is answered by `proc`. A name
// registered twice keeps its first procedure and the call answers false.
bool RegisterWindowClass(WindowSystem& system, std::u16string_view name, WindowProc proc);

struct WindowSpec {
  std::u16string_view className{};  // a registered class
  std::u16string_view title{};
  Hwnd parent{};  // none: the top-level main window, whose client area is the whole screen
  Rect rect{};    // in the parent's coordinates; ignored for the main window
  bool visible = false;
  int id = 0;
  std::intptr_t createValue = 0;  // handed to the kCreate message
};

// Creates a window of a registered class. Nothing is created (an empty handle comes back)
// when the class is unknown, the parent is gone, or a second main window is asked for.
Hwnd CreateAppWindow(WindowSystem& system, const WindowSpec& spec);

// Destroys a window and its descendants. Each receives kDestroy, the window itself first while
// its children still exist, then its children in creation order. What it covered repaints.
void DestroyWindow(Hwnd window);

bool IsWindow(Hwnd window);
void ShowWindow(Hwnd window, bool show);
// Whether the window and all its ancestors are shown.
bool IsWindowVisible(Hwnd window);
void EnableWindow(Hwnd window, bool enable);
bool IsWindowEnabled(Hwnd window);

// Moves a window to `rect` in its parent's coordinates; both places repaint.
void MoveWindow(Hwnd window, const Rect& rect);
// The window's rectangle in its parent's coordinates, and in the main window's.
Rect WindowRect(Hwnd window);
Rect ScreenRect(Hwnd window);
// (0,0) to the window's size.
Rect ClientRect(Hwnd window);

Hwnd GetParent(Hwnd window);
// The main window of the system, or an empty handle.
Hwnd MainWindow(const WindowSystem& system);
int ControlId(Hwnd window);
// The first child of `parent` with control id `id`, in creation order.
Hwnd GetDlgItem(Hwnd parent, int id);

void SetWindowText(Hwnd window, std::u16string_view text);
std::u16string WindowText(Hwnd window);

// Delivers a message at once and returns the procedure's answer (0 for a gone window).
std::intptr_t SendMessage(Hwnd window, const Message& message);
// The handling a procedure asks for when it does not handle a message itself: a close
// request destroys the window; every other message is ignored.
std::intptr_t DefaultProc(Hwnd window, const Message& message);

// Asks the message loop to end with `code` once the current input has been handled.
void PostQuitMessage(WindowSystem& system, int code);

// Requests a repaint of `rect` (the whole window when none) in the window's coordinates. With
// `erase`, the area is filled with the white background before the window paints.
void InvalidateRect(Hwnd window, const std::optional<Rect>& rect, bool erase);
// Paints the window at once if it has anything waiting to be repainted.
void UpdateWindow(Hwnd window);
// Paints every window with something waiting: parents before children, siblings in creation
// order, each at most once. The message loop calls it after every input.
void RunPendingPaints(WindowSystem& system);

// The topmost shown, enabled window at a point of the main window that takes taps (static
// texts, pictures and group boxes let taps through to what lies beneath), or an empty handle.
Hwnd WindowFromPoint(const WindowSystem& system, Point screen);

// The topmost shown control with control id `id` (inside the modal dialog while one is open),
// or an empty handle.
Hwnd FindShownControl(const WindowSystem& system, int id);

// While a window holds the stylus, moves and the lift go to it wherever they happen.
void SetCapture(Hwnd window);
void ReleaseCapture(WindowSystem& system);

}  // namespace morvane::win
