#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// Whether `name` names a file inside a folder and nothing else: not empty, not "." or "..",
// no slash or backslash, so it never leads out of the folder it is looked up in.
bool IsPlainFileName(std::u16string_view name);

// The files a file dialog lists: a label and a pattern "*.EXT", the extension matched without
// regard to case. It owns its text, since a dialog outlives the call that opened it.
struct FileFilter {
  std::u16string label;
  std::u16string pattern;
};

// The answer of a file dialog: the chosen file, or nothing when the player cancelled.
using FileChosen = std::function<void(std::optional<std::filesystem::path>)>;

}  // namespace morvane
