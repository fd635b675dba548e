#include "ui/shell/mission_files.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <system_error>

#include "base/text_file.h"
#include "base/utf.h"
#include "game/names.h"
#include "platform/services/services.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"
#include "save/saved_mission.h"
#include "save/saves_folder.h"
#include "ui/shell/saves_chooser.h"

namespace morvane::ui {
namespace {

constexpr std::u16string_view kCaption = u"Morvane";

// The system's words for an error, as the end of a sentence: "permission denied".
std::u16string ErrorWords(int error) {
  std::string words = std::strerror(error);
  if (!words.empty())
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return Utf8ToUtf16(words);
}

void Tell(App& app, std::u16string_view text) {
  win::ShowNotice(app.main, kCaption, text);
}

// A save is done once the file is kept for good; in the browser the browser's storage says so
// after the write, and may still refuse it.
void Save(App& app, const std::filesystem::path& path) {
  errno = 0;
  if (!SaveMissionTo(app.game, path)) {
    Tell(app, SaveFailure(errno));
    return;
  }
  services::WhenKept(path, [&app](const std::optional<std::string>& failure) {
    if (failure) Tell(app, u"The mission could not be saved: " + Utf8ToUtf16(*failure) + u".");
  });
}

// Writes the slot; answers why it could not be written, or nothing.
std::optional<std::u16string> WriteResumeSlot(const App& app, const std::filesystem::path& slot) {
  errno = 0;
  if (SaveMissionTo(app.game, slot)) return std::nullopt;
  const int error = errno;
  std::error_code ec;
  if (std::filesystem::is_directory(slot, ec)) {
    return u"a folder named " + std::u16string(kResumeSlotName) + u" stands in its place";
  }
  return error != 0 ? ErrorWords(error) : std::u16string(u"the file could not be written");
}

// Why what stands in the slot could not be loaded, as the player is told it.
std::u16string UnreadableSlot(const App& app, const std::filesystem::path& slot) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(slot, ec);
  if (std::filesystem::is_regular_file(status)) return LoadFailure(app.game.data, slot);
  return std::filesystem::is_directory(status)
             ? u"A folder stands in its place."
             : u"Something other than a file stands in its place.";
}

}  // namespace

std::u16string SaveFailure(int error) {
  return u"The mission could not be saved: " +
         (error != 0 ? ErrorWords(error) : std::u16string(u"the file could not be written")) + u".";
}

std::u16string LoadFailure(const DataFolder& data, const std::filesystem::path& path) {
  std::error_code error;
  std::optional<std::string> bytes = ReadSavedFileBytes(path, error);
  if (!bytes) {
    return u"The file could not be opened: " +
           (error ? ErrorWords(error.value()) : std::u16string(u"it cannot be read")) + u".";
  }
  TextReader reader = TextReader::FromBytes(*bytes);
  std::u16string header;
  if (!ReadSavedLine(reader, header) || header != kSavedMissionHeader) {
    return u"This file is not a saved mission: it does not begin as one does.";
  }
  if (bytes->size() > kLargestSavedFile) {
    return u"This file is not a saved mission: it is larger than any saved mission can be.";
  }
  NameList names;
  if (!LoadNames(names, data)) {
    return u"The mission could not be loaded: the person names (name.txt) cannot be read.";
  }
  return u"This file is not a saved mission: it is damaged or cut short.";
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
    if (LoadMissionFrom(app.game, *path)) {
      loaded();
      return;
    }
    Tell(app, LoadFailure(app.game.data, *path));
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
  win::ShowMessageBox(app.main, kCaption, u"The mission could not be kept: " + *failure + u".",
                      u"Leave anyway", u"Back to the game", [&app](bool leave) {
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
  // A pipe or a device would keep the reader waiting: only a file is read.
  if (std::filesystem::is_regular_file(slot, ec) && LoadMissionFrom(app.game, slot)) {
    return {.loaded = true};
  }
  std::u16string trouble =
      u"The mission you left last time could not be loaded. " + UnreadableSlot(app, slot);
  errors << "morvane: the mission kept in " << slot.string() << " could not be loaded";
  std::error_code moveError;
  if (std::optional<std::filesystem::path> aside = SetAside(slot, std::time(nullptr), moveError)) {
    trouble += u" It is kept as " + Utf8ToUtf16(aside->filename().string()) + u".";
    errors << "; it is kept as " << aside->string() << '\n';
  } else {
    trouble += u" It could not be set aside: " + ErrorWords(moveError.value()) + u".";
    errors << " nor set aside: " << moveError.message() << '\n';
  }
  return {.trouble = trouble};
}

}  // namespace morvane::ui
