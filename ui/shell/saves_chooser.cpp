#include "ui/shell/saves_chooser.h"

#include "platform/win/file_dialog.h"

namespace morvane::ui {

namespace {

void Choose(App& app, win::FileDialogMode mode, const FileFilter& filter, FileChosen chosen) {
  win::ChooseFile(app.main, mode,
                  {std::u16string(filter.description), std::u16string(filter.pattern)},
                  app.savesFolder, std::move(chosen));
}

}  // namespace

void SavesChooser::ChooseFileToSave(const FileFilter& filter, FileChosen chosen) {
  Choose(app_, win::FileDialogMode::kSave, filter, std::move(chosen));
}

void SavesChooser::ChooseFileToOpen(const FileFilter& filter, FileChosen chosen) {
  Choose(app_, win::FileDialogMode::kOpen, filter, std::move(chosen));
}

}  // namespace morvane::ui
