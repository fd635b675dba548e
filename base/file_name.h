#pragma once

#include <string_view>

namespace morvane {

// Whether `name` names a file inside a folder and nothing else: not empty, not "." or "..",
// no slash or backslash, so it never leads out of the folder it is looked up in.
bool IsPlainFileName(std::u16string_view name);

}  // namespace morvane
