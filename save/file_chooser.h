#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace morvane {

// The file types a file dialog offers: a description and a pattern.
struct FileFilter {
  std::u16string_view description;
  std::u16string_view pattern;
};

inline constexpr FileFilter kSavedMissionFilter{u"VQM", u"*.VQM"};

// The player's answer: the chosen file, or nothing when the player cancelled.
using FileChosen = std::function<void(std::optional<std::filesystem::path>)>;

// Asks the player for a file. The saved-mission module does not care how: the game's file
// dialogs answer in play, once the player has chosen; tests answer at once. Either way the
// answer comes through `chosen`, exactly once.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual void ChooseFileToSave(const FileFilter& filter, FileChosen chosen) = 0;
  // Only a file that exists is ever answered.
  virtual void ChooseFileToOpen(const FileFilter& filter, FileChosen chosen) = 0;
};

}  // namespace morvane
