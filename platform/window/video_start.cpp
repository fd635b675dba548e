#include "platform/window/video_start.h"

#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/window/wayland_probe.h"

namespace morvane::window {
namespace {

// The drivers to try in turn: those SDL_VIDEODRIVER names, else a compositor that answers
// and then X11 where DISPLAY names one. SDL's own order would take X11 first and, with no
// display, fall back to drivers that draw nowhere, after libwayland and ALSA had complained.
std::vector<std::string> Candidates(const std::optional<WaylandDisplay>& wayland) {
  std::vector<std::string> drivers;
  if (const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER); asked && *asked) {
    std::string list = asked;
    for (std::size_t start = 0; start <= list.size();) {
      std::size_t end = std::min(list.find(',', start), list.size());
      if (end > start) drivers.push_back(list.substr(start, end - start));
      start = end + 1;
    }
    return drivers;
  }
  // A compositor named that does not answer is said too, before X11 is tried.
  if (const char* named = std::getenv("WAYLAND_DISPLAY"); wayland || (named && *named))
    drivers.emplace_back("wayland");
  if (const char* display = std::getenv("DISPLAY"); display && *display)
    drivers.emplace_back("x11");
  return drivers;
}

// Why a driver cannot start, or nothing when SDL's video has started on it.
std::optional<std::string> Start(const std::string& driver,
                                 const std::optional<WaylandDisplay>& wayland) {
  if (driver == "wayland") {
    if (!wayland) return "no compositor answers at WAYLAND_DISPLAY";
    if (!wayland->windows) return "the compositor shows no windows of the xdg shell";
    // SDL's own start-up would crash on a compositor without one.
    if (!wayland->seat) return "the compositor has no input seat";
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return std::nullopt;
  return std::string(SDL_GetError());
}

// What SDL is to do, set before its video starts, which reads some of them.
void SetHints() {
  // A 240 × 320 picture scaled by a whole number is cheaper to show by SDL's software
  // renderer on the window's own frame buffer than by loading an OpenGL driver, which would
  // also more than double the memory the game takes.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The stop signals end the loop as the end of input does, never as a closed window, which
  // may be answered with a question.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A stylus has no hover: the click that brings the window to the front is a tap too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
}

}  // namespace

std::optional<Video> StartVideo(std::string_view desktopId, std::ostream& errors) {
  // SDL reads the window's class from the environment as its video starts; a class the player
  // set stays.
  const std::string id(desktopId);
  setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
  SetHints();
  const std::optional<WaylandDisplay> wayland = ProbeWaylandDisplay();
  const std::vector<std::string> drivers = Candidates(wayland);
  if (drivers.empty()) {
    errors << "cannot open the display: none answers (DISPLAY or WAYLAND_DISPLAY)\n";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    std::optional<std::string> failure = Start(drivers[i], wayland);
    if (!failure) {
      return Video{.wayland = drivers[i] == "wayland"};
    }
    if (i + 1 < drivers.size()) {
      errors << "morvane: cannot show the window through " << drivers[i] << " (" << *failure
             << "); trying " << drivers[i + 1] << "\n";
    } else {
      errors << "cannot open the display: " << *failure << "\n";
    }
  }
  return std::nullopt;
}

}  // namespace morvane::window
