#pragma once

#include <filesystem>
#include <optional>

namespace morvane {

// Makes `folder` ready to take saved missions: creates it when missing, and deletes what saves
// cut short left behind (NAME.VQM.tmp-XXXXXX files more than a minute old; younger ones may
// belong to a save still being written). Nothing when the folder cannot be created.
std::optional<std::filesystem::path> PrepareSavesFolder(const std::filesystem::path& folder);

// Where saved missions go unless the player picks another folder: $XDG_DATA_HOME/morvane/saves,
// else ~/.local/share/morvane/saves, prepared as above; nothing when it cannot be.
std::optional<std::filesystem::path> DefaultSavesFolder();

}  // namespace morvane
