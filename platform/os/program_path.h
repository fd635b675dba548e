#pragma once

#include <filesystem>

namespace morvane::os {

// The full path of the running program's own file; empty if the system does not say.
std::filesystem::path ProgramPath();

}  // namespace morvane::os
