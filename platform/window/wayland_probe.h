#pragma once

#include <optional>

namespace morvane::window {

// What the Wayland compositor named by WAYLAND_DISPLAY offers a window, asked before SDL
// starts: SDL 2.26 crashes in its own start-up on a compositor without an input seat.
struct WaylandDisplay {
  bool windows = false;  // a compositor and the xdg shell: a window can be shown
  bool seat = false;     // an input seat: a pointer or a keyboard can reach the window
};

// Nothing when no compositor answers: WAYLAND_DISPLAY unset, or no socket that takes a
// connection (libwayland is not asked then, so that it says nothing on standard error).
std::optional<WaylandDisplay> ProbeWaylandDisplay();

}  // namespace morvane::window
