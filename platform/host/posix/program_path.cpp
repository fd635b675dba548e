/*
 * Finds the running program's file through the /proc/self/exe link; a failure gives an empty path.
 */
#include <system_error>

#include "platform/host/host.h"

namespace morvane::host {

std::filesystem::path ProgramPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace morvane::host
