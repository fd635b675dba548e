// The settings in the browser's storage for the page, through the page.
#include <cstdlib>
#include <string>

#include "platform/browser/page_hooks.h"
#include "platform/services/services.h"

namespace morvane::services {

std::optional<std::string> LoadSetting(std::string_view key) {
  char* value = morvane_page_load_setting(std::string(key).c_str());
  if (!value) return std::nullopt;
  std::string kept(value);
  std::free(value);
  return kept;
}

bool SaveSetting(std::string_view key, std::string_view value) {
  return morvane_page_save_setting(std::string(key).c_str(), std::string(value).c_str()) != 0;
}

}  // namespace morvane::services
