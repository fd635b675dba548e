#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "platform/win/fresh_frame.h"
#include "platform/win/input.h"
#include "platform/win/window_system.h"

namespace morvane::headless {

// Runs the message loop of `system`, whose program windows already exist, on the input of a
// script (see platform/script/script.h): after each input the pending paints run, as in play;
// `shot` lines write the frame as painted so far. With `check`, a frame on show that differs
// from a fresh paint stops the script (see ScriptSource). Answers 0 when the script ran to its
// end or the program quit by itself; otherwise writes "SCRIPT:LINE: message" to `errors` and
// answers 1. `journal`, if any, is told of every input as played (--record).
int RunHeadless(win::WindowSystem& system, std::string_view scriptText,
                const std::string& scriptName, std::ostream& errors,
                const win::FrameCheck* check = nullptr, win::InputJournal* journal = nullptr);
int RunHeadlessFile(win::WindowSystem& system, const std::filesystem::path& script,
                    std::ostream& errors, const win::FrameCheck* check = nullptr,
                    win::InputJournal* journal = nullptr);

}  // namespace morvane::headless
