#include "ui/shell/saves_chooser.h"

#include <optional>
#include <system_error>

#include "base/utf.h"
#include "platform/win/file_dialog.h"
#include "platform/win/message_box.h"
#include "ui/shell/mission_files.h"
#include "ui/words/words.h"

namespace morvane::ui {

namespace {

void Choose(App& app, win::FileDialogMode mode, const FileFilter& filter, FileChosen chosen,
            std::u16string_view proposed = {}) {
  win::ChooseFile(app.main, mode, filter, app.savesFolder, std::move(chosen), proposed);
}

// The name the Save dialog starts with, so that one press saves: the mission and its day,
// and a number after it when a save of that name is there already.
std::u16string ProposedName(const App& app, const FileFilter& filter) {
  const std::string stem = "Mission " + std::to_string(app.game.missionIndex + 1) + " day " +
                           std::to_string(app.game.day);
  const std::string extension = Utf16ToUtf8(filter.pattern).substr(1);
  std::string name = stem;
  for (int n = 2; n < 1000; ++n) {
    std::error_code ec;
    if (!std::filesystem::exists(app.savesFolder / (name + extension), ec)) break;
    name = stem + " (" + std::to_string(n) + ")";
  }
  return Utf8ToUtf16(name);
}

// What to ask before saving into `path`, if anything: a file that is there already is
// replaced only once the player agrees, and so is the resume slot, which the game itself
// overwrites whenever the player leaves a mission under way.
std::optional<Question> QuestionBefore(const App& app, const std::filesystem::path& path,
                                       bool exists) {
  return SaveQuestion(Utf8ToUtf16(path.filename().string()),
                      path.lexically_normal() == ResumeSlotPath(app).lexically_normal(), exists);
}

}  // namespace

// Saves at once where QuestionBefore has nothing to ask; a question the player declines
// cancels the save.
void SavesChooser::ChooseFileToSave(const FileFilter& filter, FileChosen chosen) {
  App& app = app_;
  Choose(
      app, win::FileDialogMode::kSave, filter,
      [&app, chosen = std::move(chosen)](std::optional<std::filesystem::path> path) {
        std::error_code ec;
        const bool exists = path && std::filesystem::exists(*path, ec);
        const std::optional<Question> question =
            path ? QuestionBefore(app, *path, exists) : std::nullopt;
        if (!question) {
          chosen(path);
          return;
        }
        win::ShowMessageBox(app.main, kMainWindowTitle, question->text, question->yes, question->no,
                            [chosen, path](bool agreed) { chosen(agreed ? path : std::nullopt); });
      },
      ProposedName(app, filter));
}

void SavesChooser::ChooseFileToOpen(const FileFilter& filter, FileChosen chosen) {
  Choose(app_, win::FileDialogMode::kOpen, filter, std::move(chosen));
}

}  // namespace morvane::ui
