#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/win/input.h"
#include "platform/win/window_system.h"
#include "platform/window/frame_layout.h"
#include "platform/window/video_start.h"

namespace morvane::window {

// What the game decides of the window while it runs, carried out by the host.
class WindowDisplay {
 public:
  virtual ~WindowDisplay() = default;
  virtual void SetFullScreen(bool on) = 0;
  // A scale from 1, never past what the display holds.
  virtual void SetScale(int scale) = 0;
  virtual void SetScaling(ScalingMode mode) = 0;
};

struct WindowOptions {
  std::optional<int> scale;  // none: the largest that leaves a margin of the display
  bool scaleGiven = false;   // the scale given on the command line: it wins over the last size
  bool fullScreen = false;   // full screen rather than a window
  ScalingMode scaling = ScalingMode::kWholeNumber;  // how the picture fills the window
  win::InputJournal* journal = nullptr;             // told of every input (--record)
  std::optional<gfx::Bitmap> icon;                  // the game's icon
  // Asked now and then while the program waits for input: whether another copy of the game
  // asked this one to come to the front.
  std::function<bool()> raiseRequested = {};
  // Told of the scale the window shows at: as it opens at a scale, and each time the player
  // changes it with Ctrl+= and Ctrl+- (a size made by hand is the window's own, kept as its
  // place, not a choice of scale).
  std::function<void(int)> scaleShown = {};
  // Told of the window's display while the window runs, and of none as it ends.
  std::function<void(WindowDisplay*)> plugDisplay = {};
};

// Shows the frame of `system` in a window titled "Morvane" on the video StartVideo started,
// with the focus ring over it, and runs its message loop on the host's mouse, keyboard and game
// pads until the program quits or a stop signal (SIGINT, SIGTERM, SIGHUP) ends the input. The
// stylus is the left mouse button; presses outside the frame are ignored. Ctrl+= and Ctrl+− change
// the scale (never past what the display holds); F11 and Alt+Enter ask for the full-screen command,
// F12 for a screenshot, the right mouse button for the Settings page; every other key and pad
// button goes to the program by its name. Closing the window is an input like the others, which the
// program may answer with a question. The window opens where it was last (kept in the settings
// folder's `window` as the game ends), on a display that still holds it whole. Answers the quit
// code (0 when the input ended), or 1 after a message on `errors` when the window cannot be made.
// Ends SDL's video as it returns.
int RunWindow(win::WindowSystem& system, const Video& video, const WindowOptions& options,
              std::ostream& errors);

// Shows `text` in the desktop's own message box titled `title` and waits until the player
// closes it: for a problem that stops the game before its window exists, which the game's own
// message box could not draw (its fonts may be what failed). False when no display answers.
bool ShowProblem(const std::string& title, const std::string& text);

}  // namespace morvane::window
