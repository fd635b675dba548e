#include "save/saves_folder.h"

#include <system_error>

#include "platform/host/host.h"

namespace morvane {

std::optional<std::filesystem::path> DefaultSavesFolder() {
  std::optional<std::filesystem::path> data = host::UserFolderPath(host::UserFolder::kData);
  if (!data) return std::nullopt;
  std::filesystem::path folder = *data / "saves";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) return std::nullopt;
  return folder;
}

}  // namespace morvane
