#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

namespace morvane::window {

// Where the window is shown.
struct Video {
  bool wayland = false;  // native Wayland, which places the window itself
};

// Starts SDL's video on the display that answers, and names the window `desktopId` for the
// desktop (X11's WM_CLASS, Wayland's app id), so that the dock groups it with its launcher.
// A compositor named by WAYLAND_DISPLAY is preferred, then X11's DISPLAY; each one that cannot
// be used is said on `errors` before the next is tried. A driver named by SDL_VIDEODRIVER is
// used as asked. Nothing, after a message on `errors`, when no display answers; SDL's video is
// to be ended by SDL_QuitSubSystem otherwise.
std::optional<Video> StartVideo(std::string_view desktopId, std::ostream& errors);

}  // namespace morvane::window
