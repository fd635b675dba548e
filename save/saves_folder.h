#pragma once

#include <filesystem>
#include <optional>

namespace morvane {

// Where saved missions go unless the player picks another folder: $XDG_DATA_HOME/morvane/saves,
// else ~/.local/share/morvane/saves. Created when missing; nothing when it cannot be.
std::optional<std::filesystem::path> DefaultSavesFolder();

}  // namespace morvane
