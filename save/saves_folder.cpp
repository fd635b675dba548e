/*
 * Prepares the folder that holds saved missions and moves an unwanted file there out of the way
 * under a dated name. DefaultSavesFolder finds the user's data folder and hands its "saves"
 * subfolder to PrepareSavesFolder, which creates it and sweeps out stale temporary files before
 * answering the path. SetAside works separately on one file. Failures come back as an empty
 * optional or a FileError.
 */
#include "save/saves_folder.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/services/services.h"

namespace morvane {

namespace {

// How old a temporary file must be before it counts as left over: a save takes far less.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

// How many numbered names a file set aside within one second may take.
constexpr int kAsideNames = 100;

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// NAME.VQM.tmp-XXXXXX: the temporary file an atomic save writes before renaming it.
bool IsSaveLeftover(std::string_view name) {
  constexpr std::string_view kMarker = ".tmp-";
  constexpr std::size_t kRandomPart = 6;
  // Without this check the subtractions below would wrap around for a short name.
  // "A.VQM.tmp-a1B2c3" splits into "A.VQM.tmp-" and "a1B2c3".
  if (name.size() < kMarker.size() + kRandomPart) return false;
  std::string_view random = name.substr(name.size() - kRandomPart);
  std::string_view rest = name.substr(0, name.size() - kRandomPart);
  return std::all_of(random.begin(), random.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }) &&
         EndsWithNoCase(rest, std::string(".VQM") + std::string(kMarker));
}

void ClearSaveLeftovers(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto now = std::filesystem::file_time_type::clock::now();
  // A folder that cannot be opened sets `ec` and gives an empty range, so nothing is removed.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code entryError;
    if (!IsSaveLeftover(entry.path().filename().string()) || !entry.is_regular_file(entryError) ||
        entryError) {
      continue;
    }
    auto written = entry.last_write_time(entryError);
    // A younger file may belong to a save still being written, so it stays; so does one dated in
    // the future, whose age is negative.
    if (!entryError && now - written > kLeftoverAge) {
      std::filesystem::remove(entry.path(), entryError);
    }
  }
}

// The local date and time of `when`: 2026-12-16-160625.
std::string DateStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::optional<std::filesystem::path> PrepareSavesFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A folder that already exists is no error for create_directories.
  if (ec || !std::filesystem::is_directory(folder, ec)) return std::nullopt;
  ClearSaveLeftovers(folder);
  return folder;
}

std::optional<std::filesystem::path> DefaultSavesFolder() {
  std::optional<std::filesystem::path> data = services::UserFolderPath(services::UserFolder::kData);
  if (!data) return std::nullopt;
  return PrepareSavesFolder(*data / "saves");
}

FileExpected<std::filesystem::path> SetAside(const std::filesystem::path& file, std::time_t when) {
  const std::string stem = file.stem().string() + "-" + DateStamp(when);
  // The first try has no number: A.VQM becomes A-2026-12-16-160625.VQM, then
  // A-2026-12-16-160625-2.VQM, up to -100.
  for (int n = 1; n <= kAsideNames; ++n) {
    const std::string number = n > 1 ? "-" + std::to_string(n) : "";
    const std::filesystem::path aside =
        file.parent_path() / (stem + number + file.extension().string());
    std::error_code ec;
    // A rename can replace an existing file, so taken names are skipped; symlink_status counts
    // even a link whose target is gone.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) return Unexpected{FileError::System(ec)};
    return aside;
  }
  return Unexpected{FileError::System(std::make_error_code(std::errc::file_exists))};
}

}  // namespace morvane
