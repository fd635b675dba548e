/*
 * Works out the program's config or data folder from the XDG variables, or else under HOME.
 */
#include <cstdlib>

#include "platform/host/host.h"

namespace morvane::host {
namespace {

struct XdgRule {
  const char* variable;
  const char* underHome;
};

constexpr XdgRule kConfig{"XDG_CONFIG_HOME", ".config"};
constexpr XdgRule kData{"XDG_DATA_HOME", ".local/share"};

}  // namespace

std::optional<std::filesystem::path> UserFolderPath(UserFolder which) {
  const XdgRule& rule = which == UserFolder::kConfig ? kConfig : kData;
  std::filesystem::path base;
  // Only an absolute path counts here; a relative or empty value falls through to HOME as if the
  // variable were unset.
  if (const char* set = std::getenv(rule.variable); set && *set == '/') {
    base = set;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / rule.underHome;
  } else {
    return std::nullopt;
  }
  return base / "morvane";
}

}  // namespace morvane::host
