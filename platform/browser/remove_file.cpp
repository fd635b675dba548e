#include <system_error>

#include "platform/browser/page_hooks.h"
#include "platform/services/services.h"

namespace morvane::services {

// The page is told, as after a write, so that the file does not come back from the browser's
// storage at the next visit.
bool RemoveFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) return false;
  morvane_page_saved(path.c_str());
  return true;
}

}  // namespace morvane::services
