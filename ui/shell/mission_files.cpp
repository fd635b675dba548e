#include "ui/shell/mission_files.h"

#include <ctime>
#include <iostream>
#include <system_error>

#include "base/utf.h"
#include "platform/services/services.h"
#include "platform/win/file_dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"
#include "save/saved_mission.h"
#include "save/saves_folder.h"
#include "ui/shell/saves_chooser.h"
#include "ui/words/words.h"

namespace morvane::ui {
namespace {

void Tell(App& app, std::u16string_view text) {
  win::ShowNotice(app.main, kMainWindowTitle, text);
}

// A save is done once the file is kept for good; in the browser the browser's storage says so
// after the write, and may still refuse it.
void Save(App& app, const std::filesystem::path& path) {
  if (FileExpected<void> saved = SaveMissionTo(app.game, path); !saved) {
    Tell(app, SaveFailure(saved.error()));
    return;
  }
  app.KeepMission();
  services::WhenKept(path, [&app, path](const std::optional<std::string>& failure) {
    if (failure) {
      Tell(app, MissionNotSaved(Utf8ToUtf16(*failure)));
      return;
    }
    Announce(app.context, MissionSaved(Utf8ToUtf16(path.stem().string())));
  });
}

// Writes the slot; answers why it could not be written, or nothing.
std::optional<std::u16string> WriteResumeSlot(const App& app, const std::filesystem::path& slot) {
  FileExpected<void> written = SaveMissionTo(app.game, slot);
  if (written) return std::nullopt;
  if (written.error().Is(std::errc::is_a_directory)) {
    return FolderInPlaceOf(kResumeSlotName);
  }
  return ReasonWords(written.error());
}

}  // namespace

std::optional<std::u16string> ImportRefusal(const App& app, std::u16string_view name,
                                            std::u16string_view shown,
                                            const std::filesystem::path& file) {
  if (!win::ListedName(name, kSavedMissionFilter)) return NotASavedMissionName(shown);
  // Loaded as the Load dialog would load it, into a game of its own: the one in hand stays.
  GameState scratch;
  scratch.data = app.game.data;
  scratch.random = app.game.random;
  scratch.templates = app.game.templates;
  if (LoadExpected load = LoadMissionFrom(scratch, file); !load) {
    return LoadFailure(shown, load.error());
  }
  return std::nullopt;
}

void SaveFromDialog(App& app) {
  SavesChooser chooser(app);
  chooser.ChooseFileToSave(kSavedMissionFilter, [&app](std::optional<std::filesystem::path> path) {
    if (path) Save(app, *path);
  });
}

void LoadFromDialog(App& app, std::function<void()> loaded) {
  SavesChooser chooser(app);
  // The callback captures the app and owns `loaded`, and takes nothing from the local chooser, so
  // it does not depend on how long the chooser lives.
  chooser.ChooseFileToOpen(kSavedMissionFilter, [&app, loaded = std::move(loaded)](
                                                    std::optional<std::filesystem::path> path) {
    if (!path) return;
    if (LoadExpected load = LoadMissionFrom(app.game, *path); !load) {
      Tell(app, LoadFailure(load.error()));
      return;
    }
    loaded();
  });
}

// SavesChooser compares a chosen path with this one to ask before a save goes into the slot.
std::filesystem::path ResumeSlotPath(const App& app) {
  return app.savesFolder / std::filesystem::path(kResumeSlotName);
}

std::optional<std::u16string> KeepResumeSlot(App& app, std::ostream& errors) {
  if (!app.session.MissionUnderWay()) return std::nullopt;
  // An open suspect dialog's agents go to their ticked work first, as leaving play does.
  app.CloseSuspectDialog();
  const std::filesystem::path slot = ResumeSlotPath(app);
  std::optional<std::u16string> failure = WriteResumeSlot(app, slot);
  if (failure) {
    errors << "morvane: the mission under way could not be kept in " << slot.string() << ": "
           << Utf16ToUtf8(*failure) << '\n';
  }
  return failure;
}

void LeaveGame(App& app) {
  std::optional<std::u16string> failure = KeepResumeSlot(app, std::cerr);
  if (!failure) {
    win::DestroyWindow(app.main);
    return;
  }
  const Question question = LeaveQuestion(*failure);
  win::ShowMessageBox(app.main, kMainWindowTitle, question.text, question.yes, question.no,
                      [&app](bool leave) {
                        if (leave) win::DestroyWindow(app.main);
                      });
}

void ForgetResumeSlot(const App& app) {
  services::RemoveFile(ResumeSlotPath(app));
}

ResumeSlotAtStart LoadResumeSlot(App& app, std::ostream& errors) {
  const std::filesystem::path slot = ResumeSlotPath(app);
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(slot, ec))) return {};
  // The reader takes only a plain file: a pipe or a device would keep it waiting.
  const LoadExpected load = LoadMissionFrom(app.game, slot);
  if (load) return {.loaded = true};
  errors << "morvane: the mission kept in " << slot.string() << " could not be loaded";
  const FileExpected<std::filesystem::path> aside = SetAside(slot, std::time(nullptr));
  if (aside) {
    errors << "; it is kept as " << aside->string() << '\n';
  } else {
    errors << " nor set aside: " << Utf16ToUtf8(ReasonWords(aside.error())) << '\n';
  }
  return {.trouble = ResumeSlotTrouble(load.error(), aside)};
}

}  // namespace morvane::ui
