#include "ui/shell/saves_chooser.h"

#include "platform/win/file_dialog.h"

namespace morvane::ui {

namespace {

std::optional<std::filesystem::path> Choose(App& app, win::FileDialogMode mode,
                                            const FileFilter& filter) {
  return win::ChooseFile(app.screens.main, mode,
                         {std::u16string(filter.description), std::u16string(filter.pattern)},
                         app.savesFolder);
}

}  // namespace

std::optional<std::filesystem::path> SavesChooser::ChooseFileToSave(const FileFilter& filter) {
  return Choose(app_, win::FileDialogMode::kSave, filter);
}

std::optional<std::filesystem::path> SavesChooser::ChooseFileToOpen(const FileFilter& filter) {
  return Choose(app_, win::FileDialogMode::kOpen, filter);
}

}  // namespace morvane::ui
