#pragma once

#include <filesystem>
#include <optional>

#include "platform/gfx/bitmap.h"

namespace morvane::ui {

// Where screenshots go: the player's data folder's screenshots/. Nothing when the machine knows
// no such folder.
std::optional<std::filesystem::path> ScreenshotFolder();

// shot-0001.png, shot-0002.png, ...: the first of these `folder` does not hold yet.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

// Writes `frame` as the next screenshot of the screenshots folder; the file written, or nothing
// when it could not be.
std::optional<std::filesystem::path> WriteScreenshot(const gfx::Bitmap& frame);

}  // namespace morvane::ui
