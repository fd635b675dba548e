#include "save/saves_folder.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/host/host.h"

namespace morvane {

namespace {

// How old a temporary file must be before it counts as left over: a save takes far less.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// NAME.VQM.tmp-XXXXXX: the temporary file an atomic save writes before renaming it.
bool IsSaveLeftover(std::string_view name) {
  constexpr std::string_view kMarker = ".tmp-";
  constexpr std::size_t kRandomPart = 6;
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
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code entryError;
    if (!IsSaveLeftover(entry.path().filename().string()) || !entry.is_regular_file(entryError) ||
        entryError) {
      continue;
    }
    auto written = entry.last_write_time(entryError);
    if (!entryError && now - written > kLeftoverAge) {
      std::filesystem::remove(entry.path(), entryError);
    }
  }
}

}  // namespace

std::optional<std::filesystem::path> PrepareSavesFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) return std::nullopt;
  ClearSaveLeftovers(folder);
  return folder;
}

std::optional<std::filesystem::path> DefaultSavesFolder() {
  std::optional<std::filesystem::path> data = host::UserFolderPath(host::UserFolder::kData);
  if (!data) return std::nullopt;
  return PrepareSavesFolder(*data / "saves");
}

}  // namespace morvane
