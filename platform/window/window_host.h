#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/speech/speaker.h"
#include "platform/win/input.h"
#include "platform/win/window_system.h"
#include "platform/window/frame_layout.h"
#include "platform/window/video_start.h"

namespace morvane::window {

struct WindowOptions {
  std::optional<int> scale;                         // --scale N; remembered as the new choice
  std::optional<bool> fullScreen;                   // --fullscreen / --windowed; remembered
  std::optional<bool> speech;                       // --speech / --no-speech; remembered
  std::optional<bool> swapAB;                       // --swap-ab / --no-swap-ab; remembered
  ScalingMode scaling = ScalingMode::kWholeNumber;  // how the picture fills the window
  win::InputJournal* journal = nullptr;             // told of every input (--record)
  std::optional<gfx::Bitmap> icon;                  // the game's icon
  // Asked now and then while the program waits for input: whether another copy of the game
  // asked this one to come to the front.
  std::function<bool()> raiseRequested = {};
  // Told of each F12 screenshot: the file written, or nothing when it could not be.
  std::function<void(const std::optional<std::filesystem::path>&)> screenshotTaken = {};
  // Told of the voice the game is to speak to while the window runs, and of none as it ends.
  std::function<void(speech::Speaker*)> plugSpeaker = {};
};

// Shows the frame of `system` in a window titled "Morvane" on the video StartVideo started,
// with the focus ring over it, and runs its message loop on the host's mouse, keyboard and game
// pads until the program quits or a stop signal (SIGINT, SIGTERM, SIGHUP) ends the input. The
// stylus is the left mouse button; presses outside the frame are ignored. Ctrl+= and Ctrl+− change
// the scale (remembered, and never past what the display holds), F11 and Alt+Enter toggle full
// screen (remembered), F12 writes a numbered screenshot, F2 switches speech (remembered), F3 and
// the pad's Y say the last words again. Closing the window is an input like the others, which the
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
