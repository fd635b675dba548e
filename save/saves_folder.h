#pragma once

#include <ctime>
#include <filesystem>
#include <optional>

#include "base/file_error.h"

namespace morvane {

// Makes `folder` ready to take saved missions: creates it when missing, and deletes what saves
// cut short left behind (NAME.VQM.tmp-XXXXXX files more than a minute old; younger ones may
// belong to a save still being written). Nothing when the folder cannot be created.
std::optional<std::filesystem::path> PrepareSavesFolder(const std::filesystem::path& folder);

// Where saved missions go unless the player picks another folder: $XDG_DATA_HOME/morvane/saves,
// else ~/.local/share/morvane/saves, prepared as above; nothing when it cannot be.
std::optional<std::filesystem::path> DefaultSavesFolder();

// Moves what stands at `file` (a saved mission that cannot be read, or a folder in its place)
// out of the way without losing it: NAME.VQM becomes NAME-YYYY-MM-DD-HHMMSS.VQM in the same
// folder, stamped with `when` in local time, with -2, -3, … added where that name is taken.
// Answers the new path, or why it could not be moved.
FileExpected<std::filesystem::path> SetAside(const std::filesystem::path& file, std::time_t when);

}  // namespace morvane
