#include "platform/services/services.h"

namespace morvane::services {

// The program is game.js at the top of the site; its data folder is packed at /data.
std::filesystem::path ProgramPath() {
  return "/game.js";
}

// The page keeps /saves in the browser's storage, so the player's data folder is the root
// whose saves/ that is. Settings are not kept in the browser.
std::optional<std::filesystem::path> UserFolderPath(UserFolder which) {
  if (which == UserFolder::kConfig) return std::nullopt;
  return std::filesystem::path("/");
}

}  // namespace morvane::services
