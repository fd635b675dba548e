/*
 * Keeps the player's choices as small text files, one value in each, and finds names for
 * screenshots. Scale and switches share LoadNumber and SaveNumber, the switches as 0 or 1, while
 * the scaling mode is read as a word. Loading answers nothing for a missing or unusable value,
 * which leaves the default to the caller.
 */
#include "platform/window/user_settings.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "base/int_parse.h"
#include "base/text_file.h"
#include "base/utf.h"
#include "platform/services/services.h"

namespace morvane::window {
namespace {

constexpr int kMaxShots = 9999;

// These names are where earlier choices lie on disk: renaming one loses what was kept under the
// old name.
const char* SwitchFile(Switch which) {
  switch (which) {
    case Switch::kFullScreen:
      return "fullscreen";
    case Switch::kSpeech:
      return "speech";
    case Switch::kSwapAB:
      return "swap-ab";
  }
  return "";
}

// The number on the first line of `folder`/`name`, if it is from `low` to `high`.
std::optional<int> LoadNumber(const std::filesystem::path& folder, const char* name, int low,
                              int high) {
  auto reader = TextReader::Open(folder / name);
  std::u16string line;
  if (!reader || !reader->ReadLine(line, 16)) return std::nullopt;
  int n = ParseLeadingInt(line);
  // Out of range is refused, not clamped: 20 against a `high` of 16 answers nothing.
  if (n < low || n > high) return std::nullopt;
  return n;
}

bool SaveNumber(const std::filesystem::path& folder, const char* name, int n) {
  std::error_code ec;
  // A failure here is not looked at, because the write below then fails too and its result is what
  // the caller gets.
  std::filesystem::create_directories(folder, ec);
  return services::WriteFileAtomically(folder / name, std::to_string(n) + "\n").has_value();
}

}  // namespace

std::optional<std::filesystem::path> ScreenshotFolder() {
  std::optional<std::filesystem::path> data = services::UserFolderPath(services::UserFolder::kData);
  return data ? std::optional(*data / "screenshots") : std::nullopt;
}

std::optional<int> LoadScale(const std::filesystem::path& folder, int maxScale) {
  return LoadNumber(folder, "scale", 1, maxScale);
}

bool SaveScale(const std::filesystem::path& folder, int scale) {
  return SaveNumber(folder, "scale", scale);
}

std::optional<ScalingMode> LoadScalingMode(const std::filesystem::path& folder) {
  auto reader = TextReader::Open(folder / "scaling");
  std::u16string line;
  if (!reader || !reader->ReadLine(line, 16)) return std::nullopt;
  const std::u16string_view word = CutAtControl(line);
  // The words must match exactly, in lower case.
  if (word == u"whole") return ScalingMode::kWholeNumber;
  if (word == u"fit") return ScalingMode::kFit;
  return std::nullopt;
}

std::optional<bool> LoadSwitch(const std::filesystem::path& folder, Switch which) {
  std::optional<int> n = LoadNumber(folder, SwitchFile(which), 0, 1);
  // Nothing stays apart from false, so a choice never made is not taken for "off".
  return n ? std::optional(*n == 1) : std::nullopt;
}

bool SaveSwitch(const std::filesystem::path& folder, Switch which, bool on) {
  return SaveNumber(folder, SwitchFile(which), on ? 1 : 0);
}

// Gaps are filled: with shots 1 and 3 there, the answer is shot-0002.png. The name is not
// reserved, so a second call before the file is written gives the same path.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder) {
  std::error_code ec;
  // Tries 1 to 9998; 9999 is the answer left when all of those are taken, and its name below must
  // change along with kMaxShots.
  for (int n = 1; n < kMaxShots; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "shot-%04d.png", n);
    if (!std::filesystem::exists(folder / name, ec)) return folder / name;
  }
  return folder / "shot-9999.png";
}

}  // namespace morvane::window
