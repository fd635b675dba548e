/*
 * Reads the /proc/self/exe link for the program's path, without throwing when that fails.
 */
#include "platform/os/program_path.h"

#include <system_error>

namespace morvane::os {

std::filesystem::path ProgramPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace morvane::os
