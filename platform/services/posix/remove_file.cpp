/*
 * Deletes through the non-throwing remove, judging by its error: absence sets none.
 */
#include <system_error>

#include "platform/services/services.h"

namespace morvane::services {

bool RemoveFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return !ec;
}

}  // namespace morvane::services
