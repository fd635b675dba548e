#pragma once

#include "save/file_chooser.h"
#include "ui/shell/app.h"

namespace morvane::ui {

// The game's file dialogs over the saves folder, owned by the main window. Each is a modal
// step of the message loop and answers once the player has chosen; a save over a file that is
// there already answers once the player has agreed to replace it.
class SavesChooser : public FileChooser {
 public:
  explicit SavesChooser(App& app) : app_(app) {}
  void ChooseFileToSave(const FileFilter& filter, FileChosen chosen) override;
  void ChooseFileToOpen(const FileFilter& filter, FileChosen chosen) override;

 private:
  App& app_;
};

}  // namespace morvane::ui
