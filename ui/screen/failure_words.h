#pragma once

#include <string>
#include <string_view>

#include "base/file_error.h"
#include "game/data_folder.h"
#include "game/mission_generation.h"

namespace morvane::ui {

// What the player is told when a file fails, each as the end of a sentence that the screen
// meeting the failure begins ("The mission could not be saved: " …).

// Why a file failed: the system's words ("no such file or directory"), or what is wrong with
// it ("it ends after line 12", "it is damaged at line 7").
std::u16string ReasonWords(const FileError& error);

// What a data file holds, as the player is told of it: "the person names" for name.txt.
std::u16string_view DataFileContents(std::u16string_view file);

// Which data file failed and why: "the person names (name.txt) cannot be read", followed by the
// reason unless the file is simply not there.
std::u16string DataFileWords(const DataFileError& error);

// Why no mission could be built.
std::u16string MissionWords(const MissionError& error);

// What the player is told when the mission under way could not be kept as the game went away,
// from the reason: a whole sentence.
std::u16string KeepFailure(std::u16string_view reason);

}  // namespace morvane::ui
