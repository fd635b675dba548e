#pragma once

#include "save/file_chooser.h"
#include "ui/shell/app.h"

namespace morvane::ui {

// The game's file dialogs over the saves folder, owned by the main window.
class SavesChooser : public FileChooser {
 public:
  explicit SavesChooser(App& app) : app_(app) {}
  std::optional<std::filesystem::path> ChooseFileToSave(const FileFilter& filter) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileFilter& filter) override;

 private:
  App& app_;
};

}  // namespace morvane::ui
