#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/win/input.h"

namespace morvane::script {

// One line of an input script.
struct ScriptLine {
  enum class Kind {
    kTap,          // tap X Y
    kDoubleClick,  // dblclick X Y
    kDrag,         // drag X0 Y0 X1 Y1 ...: down at the first point, through the others, up
    kControl,      // control ID: a tap at the centre of that shown control
    kDialog,       // dialog PATH | dialog cancel
    kText,         // text STRING
    kKey,          // key NAME
    kPad,          // pad BUTTON, in SDL's names
    kShot,         // shot FILE.png
    kWheel,        // wheel X Y NOTCHES: the mouse wheel over (X, Y), down > 0, at most
                   // win::kMaxWheelNotches either way
    kClose,        // close: the program's window is closed
    kCommand,      // command NAME: one of the program's commands (win::Command)
  };
  Kind kind = Kind::kTap;
  int number = 0;  // the line's number in the script, from 1
  std::vector<win::Point> points{};
  int controlId = 0;
  std::optional<std::filesystem::path> answer{};
  std::u16string text{};
  win::Key key = win::Key::kNone;
  win::PadButton pad = win::PadButton::kA;
  win::Command command = win::Command::kSpeech;
  int notches = 0;
  std::filesystem::path file{};
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a whole script. Blank lines and lines starting with `#` are skipped. The first
// malformed line, or a point outside the 240 × 320 screen, is an error.
std::variant<std::vector<ScriptLine>, ScriptError> ParseScript(std::string_view text);

// The key names of `key` lines.
std::optional<win::Key> KeyFromName(std::string_view name);
std::string_view KeyName(win::Key key);
// The button names of `pad` lines: SDL's (a, b, x, y, back, start, leftshoulder,
// rightshoulder, dpup, dpdown, dpleft, dpright).
std::optional<win::PadButton> PadButtonFromName(std::string_view name);
std::string_view PadButtonName(win::PadButton button);
// The names of `command` lines: speech, say-again, swap-ab, volume, fullscreen, screenshot,
// settings.
std::optional<win::Command> CommandFromName(std::string_view name);
std::string_view CommandName(win::Command command);

// Writes one line of a script for an input (the inverse of the parser).
std::string FormatTap(std::string_view verb, const std::vector<win::Point>& points);
std::string FormatDialog(const std::optional<std::filesystem::path>& answer);

}  // namespace morvane::script
