#pragma once

#include "base/file_name.h"

namespace morvane {

// The saved missions' files.
inline const FileFilter kSavedMissionFilter{u"VQM", u"*.VQM"};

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
