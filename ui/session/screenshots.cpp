/*
 * Saves frames as numbered PNG files in the player's data folder. Writing finds the folder,
 * creates it if needed, picks a name and gives back the path only on success.
 */
#include "ui/session/screenshots.h"

#include <cstdio>
#include <system_error>

#include "platform/gfx/png_file.h"
#include "platform/services/services.h"

namespace morvane::ui {
namespace {

constexpr int kMaxShots = 9999;

}  // namespace

std::optional<std::filesystem::path> ScreenshotFolder() {
  std::optional<std::filesystem::path> data = services::UserFolderPath(services::UserFolder::kData);
  return data ? std::optional(*data / "screenshots") : std::nullopt;
}

std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder) {
  std::error_code ec;
  for (int n = 1; n < kMaxShots; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "shot-%04d.png", n);
    // With shot-0001.png and shot-0002.png present, n stops at 3. The error code keeps a failed
    // lookup from throwing; it counts as a free name.
    if (!std::filesystem::exists(folder / name, ec)) return folder / name;
  }
  return folder / "shot-9999.png";
}

std::optional<std::filesystem::path> WriteScreenshot(const gfx::Bitmap& frame) {
  std::optional<std::filesystem::path> folder = ScreenshotFolder();
  if (!folder) return std::nullopt;
  std::error_code ec;
  // A failure here is not checked, because writing the file then fails and gives the answer.
  std::filesystem::create_directories(*folder, ec);
  std::filesystem::path path = NextScreenshotPath(*folder);
  if (!gfx::WritePngFile(frame, path)) return std::nullopt;
  return path;
}

}  // namespace morvane::ui
