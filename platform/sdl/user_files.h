#pragma once

#include <filesystem>
#include <optional>

namespace morvane::sdl {

// The player's own folders: $XDG_CONFIG_HOME/morvane (else ~/.config/morvane) for settings,
// $XDG_DATA_HOME/morvane/screenshots (else ~/.local/share/morvane/screenshots) for F12 shots.
// Nothing when neither the variable nor $HOME is set.
std::optional<std::filesystem::path> ConfigFolder();
std::optional<std::filesystem::path> ScreenshotFolder();

// The window scale last chosen, kept in `folder`/scale; nothing if none was kept or the file
// does not hold a scale from 1 to `maxScale`.
std::optional<int> LoadScale(const std::filesystem::path& folder, int maxScale);
bool SaveScale(const std::filesystem::path& folder, int scale);

// shot-0001.png, shot-0002.png, ...: the first of these `folder` does not hold yet.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

}  // namespace morvane::sdl
