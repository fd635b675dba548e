#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace morvane {

// The file types a file dialog offers: a description and a pattern.
struct FileFilter {
  std::u16string_view description;
  std::u16string_view pattern;
};

inline constexpr FileFilter kSavedMissionFilter{u"VQM", u"*.VQM"};

// Asks the player for a file. The saved-mission module does not care how: the game's file
// dialogs answer in play, tests answer directly. Each gives nothing when the player cancels.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual std::optional<std::filesystem::path> ChooseFileToSave(const FileFilter& filter) = 0;
  // Only a file that exists is ever answered.
  virtual std::optional<std::filesystem::path> ChooseFileToOpen(const FileFilter& filter) = 0;
};

}  // namespace morvane
