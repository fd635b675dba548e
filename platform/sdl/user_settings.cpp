/*
 * Keeps the window scale as one line of text in a file, and works out where screenshots go and
 * what the next one is called. The scale and naming functions get their folder from the caller and
 * remember nothing between calls.
 */
#include "platform/sdl/user_settings.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "base/int_parse.h"
#include "base/text_file.h"
#include "base/utf.h"
#include "platform/host/host.h"

namespace morvane::sdl {
namespace {

constexpr int kMaxShots = 9999;

}  // namespace

std::optional<std::filesystem::path> ScreenshotFolder() {
  std::optional<std::filesystem::path> data = host::UserFolderPath(host::UserFolder::kData);
  return data ? std::optional(*data / "screenshots") : std::nullopt;
}

std::optional<int> LoadScale(const std::filesystem::path& folder, int maxScale) {
  std::optional<TextReader> reader = TextReader::Open(folder / "scale");
  std::u16string line;
  if (!reader || !reader->ReadLine(line, 16)) return std::nullopt;
  int scale = ParseLeadingInt(line);
  if (scale < 1 || scale > maxScale) return std::nullopt;
  return scale;
}

bool SaveScale(const std::filesystem::path& folder, int scale) {
  std::error_code ec;
  // The error is dropped, so the answer rests on the write alone; a folder that already exists is
  // no error.
  std::filesystem::create_directories(folder, ec);
  return host::WriteFileAtomically(folder / "scale", std::to_string(scale) + "\n");
}

std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder) {
  std::error_code ec;
  // Gaps are filled first: with 0001 and 0003 present the answer is shot-0002.png. Nothing
  // reserves the name, so a second call before the file is written gives the same one.
  for (int n = 1; n < kMaxShots; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "shot-%04d.png", n);
    if (!std::filesystem::exists(folder / name, ec)) return folder / name;
  }
  return folder / "shot-9999.png";
}

}  // namespace morvane::sdl
