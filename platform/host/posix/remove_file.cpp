/*
 * Deletes a file without throwing; one already absent counts as success.
 */
#include <system_error>

#include "platform/host/host.h"

namespace morvane::host {

bool RemoveFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return !ec;
}

}  // namespace morvane::host
