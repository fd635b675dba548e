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
#include "ui/screen/failure_words.h"
#include "ui/shell/saves_chooser.h"

namespace morvane::ui {
namespace {

constexpr std::u16string_view kCaption = u"Morvane";

void Tell(App& app, std::u16string_view text) {
  win::ShowNotice(app.main, kCaption, text);
}

// A save is done once the file is kept for good; in the browser the browser's storage says so
// after the write, and may still refuse it.
void Save(App& app, const std::filesystem::path& path) {
  if (FileExpected<void> saved = SaveMissionTo(app.game, path); !saved) {
    Tell(app, SaveFailure(saved.error()));
    return;
  }
  services::WhenKept(path, [&app](const std::optional<std::string>& failure) {
    if (failure) Tell(app, u"The mission could not be saved: " + Utf8ToUtf16(*failure) + u".");
  });
}

// Writes the slot; answers why it could not be written, or nothing.
std::optional<std::u16string> WriteResumeSlot(const App& app, const std::filesystem::path& slot) {
  FileExpected<void> written = SaveMissionTo(app.game, slot);
  if (written) return std::nullopt;
  if (written.error().Is(std::errc::is_a_directory)) {
    return u"a folder named " + std::u16string(kResumeSlotName) + u" stands in its place";
  }
  return ReasonWords(written.error());
}

// Why what stands in the slot could not be loaded, as the player is told it.
std::u16string UnreadableSlot(const LoadError& error) {
  if (const FileError* file = std::get_if<FileError>(&error)) {
    if (file->Is(std::errc::is_a_directory)) return u"A folder stands in its place.";
    if (file->kind == FileError::Kind::kNotAFile) {
      return u"Something other than a file stands in its place.";
    }
  }
  return LoadFailure(error);
}

// The words of a reason as a sentence of its own: "It ends after line 12."
std::u16string AsSentence(std::u16string words) {
  if (!words.empty() && words[0] >= u'a' && words[0] <= u'z') words[0] -= u'a' - u'A';
  return words + u".";
}

}  // namespace

std::u16string SaveFailure(const FileError& error) {
  return u"The mission could not be saved: " + ReasonWords(error) + u".";
}

std::u16string LoadFailure(const LoadError& error) {
  return LoadFailure(u"This file", error);
}

std::u16string LoadFailure(std::u16string_view file, const LoadError& error) {
  if (const MissionError* mission = std::get_if<MissionError>(&error)) {
    return u"The mission could not be loaded: " + MissionWords(*mission) + u".";
  }
  const FileError& failure = std::get<FileError>(error);
  const std::u16string notOne = std::u16string(file) + u" is not a saved mission: ";
  switch (failure.kind) {
    case FileError::Kind::kSystem:
    case FileError::Kind::kNotAFile:
    case FileError::Kind::kBadPath:
      return u"The file could not be opened: " + ReasonWords(failure) + u".";
    case FileError::Kind::kForeign:
      return notOne + u"it does not begin as one does.";
    case FileError::Kind::kTooLarge:
      return notOne + u"it is larger than any saved mission can be.";
    case FileError::Kind::kCutShort:
    case FileError::Kind::kMalformed:
      break;
  }
  return notOne + u"it is damaged or cut short. " + AsSentence(ReasonWords(failure));
}

std::optional<std::u16string> ImportRefusal(const App& app, std::u16string_view name,
                                            std::u16string_view shown,
                                            const std::filesystem::path& file) {
  if (!win::ListedName(name, kSavedMissionFilter)) {
    return std::u16string(shown) + u" is not a saved mission: the game lists only files named " +
           std::u16string(kSavedMissionFilter.pattern) + u".";
  }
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

std::filesystem::path ResumeSlotPath(const App& app) {
  return app.savesFolder / std::filesystem::path(kResumeSlotName);
}

std::optional<std::u16string> KeepResumeSlot(App& app, std::ostream& errors) {
  if (!app.MissionUnderWay()) return std::nullopt;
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
  win::ShowMessageBox(app.main, kCaption, KeepFailure(*failure), u"Leave anyway",
                      u"Back to the game", [&app](bool leave) {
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
  std::u16string trouble =
      u"The mission you left last time could not be loaded. " + UnreadableSlot(load.error());
  errors << "morvane: the mission kept in " << slot.string() << " could not be loaded";
  if (FileExpected<std::filesystem::path> aside = SetAside(slot, std::time(nullptr))) {
    trouble += u" It is kept as " + Utf8ToUtf16(aside->filename().string()) + u".";
    errors << "; it is kept as " << aside->string() << '\n';
  } else {
    const std::u16string why = ReasonWords(aside.error());
    trouble += u" It could not be set aside: " + why + u".";
    errors << " nor set aside: " << Utf16ToUtf8(why) << '\n';
  }
  return {.trouble = trouble};
}

}  // namespace morvane::ui
