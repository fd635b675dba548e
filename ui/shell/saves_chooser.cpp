#include "ui/shell/saves_chooser.h"

#include <system_error>

#include "base/utf.h"
#include "platform/win/file_dialog.h"
#include "platform/win/message_box.h"

namespace morvane::ui {

namespace {

void Choose(App& app, win::FileDialogMode mode, const FileFilter& filter, FileChosen chosen) {
  win::ChooseFile(app.main, mode, filter, app.savesFolder, std::move(chosen));
}

}  // namespace

// A file that is there already is replaced only once the player agrees; else the save is
// cancelled.
void SavesChooser::ChooseFileToSave(const FileFilter& filter, FileChosen chosen) {
  App& app = app_;
  Choose(app, win::FileDialogMode::kSave, filter,
         [&app, chosen = std::move(chosen)](std::optional<std::filesystem::path> path) {
           std::error_code ec;
           if (!path || !std::filesystem::exists(*path, ec)) {
             chosen(path);
             return;
           }
           win::ShowMessageBox(app.main, u"Morvane",
                               u"A saved mission named " + Utf8ToUtf16(path->filename().string()) +
                                   u" is there already. Replace it?",
                               u"Replace", u"Cancel", [chosen, path](bool replace) {
                                 chosen(replace ? path : std::nullopt);
                               });
         });
}

void SavesChooser::ChooseFileToOpen(const FileFilter& filter, FileChosen chosen) {
  Choose(app_, win::FileDialogMode::kOpen, filter, std::move(chosen));
}

}  // namespace morvane::ui
