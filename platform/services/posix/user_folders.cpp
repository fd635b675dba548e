#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/services/services.h"

namespace morvane::services {
namespace {

struct XdgRule {
  const char* variable;
  const char* underHome;
};

constexpr XdgRule kConfig{"XDG_CONFIG_HOME", ".config"};
constexpr XdgRule kData{"XDG_DATA_HOME", ".local/share"};

// The user's login name, else the user id: a name the player can recognise in /tmp.
std::string UserName() {
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name)
    return entry->pw_name;
  return std::to_string(getuid());
}

}  // namespace

std::optional<std::filesystem::path> UserFolderPath(UserFolder which) {
  const XdgRule& rule = which == UserFolder::kConfig ? kConfig : kData;
  std::filesystem::path base;
  if (const char* set = std::getenv(rule.variable); set && *set == '/') {
    base = set;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / rule.underHome;
  } else {
    return std::nullopt;
  }
  return base / "morvane";
}

std::optional<std::filesystem::path> FallbackFolder() {
  std::filesystem::path folder;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    folder = std::filesystem::path(runtime) / "morvane";
  } else {
    std::error_code error;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(error);
    folder = (error ? std::filesystem::path("/tmp") : tmp) / ("morvane-" + UserName());
  }
  // In a shared folder another user could have made the name first, or left a link there:
  // only a real folder of our own is used.
  mkdir(folder.c_str(), 0700);
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != getuid() || access(folder.c_str(), W_OK) != 0)
    return std::nullopt;
  return folder;
}

}  // namespace morvane::services
