/*
 * Finds the running program by reading the link /proc/self/exe, turning failure into an empty
 * path.
 */
#include <system_error>

#include "platform/services/services.h"

namespace morvane::services {

std::filesystem::path ProgramPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace morvane::services
