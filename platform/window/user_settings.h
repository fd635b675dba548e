#pragma once

#include <filesystem>
#include <optional>

namespace morvane::window {

// Where F12 shots go: the player's data folder's screenshots/. Nothing when the machine knows
// no such folder.
std::optional<std::filesystem::path> ScreenshotFolder();

// The window scale last chosen, kept in `folder`/scale; nothing if none was kept or the file
// does not hold a scale from 1 to `maxScale`.
std::optional<int> LoadScale(const std::filesystem::path& folder, int maxScale);
bool SaveScale(const std::filesystem::path& folder, int scale);

// Whether the game last ran in full screen, kept in `folder`/fullscreen as 1 or 0; nothing if
// that was never kept or the file holds something else.
std::optional<bool> LoadFullScreen(const std::filesystem::path& folder);
bool SaveFullScreen(const std::filesystem::path& folder, bool fullScreen);

// shot-0001.png, shot-0002.png, ...: the first of these `folder` does not hold yet.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

}  // namespace morvane::window
