#pragma once

#include <filesystem>
#include <optional>

#include "platform/window/frame_layout.h"

namespace morvane::window {

// Where F12 shots go: the player's data folder's screenshots/. Nothing when the machine knows
// no such folder.
std::optional<std::filesystem::path> ScreenshotFolder();

// The window scale last chosen, kept in `folder`/scale; nothing if none was kept or the file
// does not hold a scale from 1 to `maxScale`.
std::optional<int> LoadScale(const std::filesystem::path& folder, int maxScale);
bool SaveScale(const std::filesystem::path& folder, int scale);

// The player's on/off choices, each kept in a file of its own as 1 or 0: full screen or a
// window (`fullscreen`), speech (`speech`), the pad's A and B swapped (`swap-ab`).
enum class Switch { kFullScreen, kSpeech, kSwapAB };

// The choice last kept in `folder`; nothing if it was never kept or the file holds something
// else.
std::optional<bool> LoadSwitch(const std::filesystem::path& folder, Switch which);
bool SaveSwitch(const std::filesystem::path& folder, Switch which, bool on);

// How the picture fills the window, kept in `folder`/scaling as `whole` or `fit`; nothing if
// none was kept or the file holds something else.
std::optional<ScalingMode> LoadScalingMode(const std::filesystem::path& folder);

// shot-0001.png, shot-0002.png, ...: the first of these `folder` does not hold yet.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

}  // namespace morvane::window
