#include "ui/shell/mission_files.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <system_error>

#include "base/text_file.h"
#include "base/utf.h"
#include "game/names.h"
#include "platform/host/host.h"
#include "platform/win/message_box.h"
#include "save/saved_mission.h"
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
  host::WhenKept(path, [&app](const std::optional<std::string>& failure) {
    if (failure) Tell(app, u"The mission could not be saved: " + Utf8ToUtf16(*failure) + u".");
  });
}

}  // namespace

std::u16string SaveFailure(int error) {
  return u"The mission could not be saved: " +
         (error != 0 ? ErrorWords(error) : std::u16string(u"the file could not be written")) + u".";
}

std::u16string LoadFailure(const DataFolder& data, const std::filesystem::path& path) {
  errno = 0;
  std::optional<TextReader> reader = TextReader::Open(path);
  if (!reader) {
    return u"The file could not be opened: " +
           (errno != 0 ? ErrorWords(errno) : std::u16string(u"it cannot be read")) + u".";
  }
  std::u16string header;
  if (!ReadSavedLine(*reader, header) || header != kSavedMissionHeader) {
    return u"This file is not a saved mission: it does not begin as one does.";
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

void KeepResumeSlot(App& app, std::ostream& errors) {
  if (!app.MissionUnderWay()) return;
  // An open suspect dialog's agents go to their ticked work first, as leaving play does.
  app.CloseSuspectDialog();
  errno = 0;
  if (!SaveMissionTo(app.game, ResumeSlotPath(app))) {
    errors << "morvane: the mission under way could not be kept in " << ResumeSlotPath(app).string()
           << ": " << Utf16ToUtf8(ErrorWords(errno)) << '\n';
  }
}

void ForgetResumeSlot(const App& app) {
  host::RemoveFile(ResumeSlotPath(app));
}

bool LoadResumeSlot(App& app, std::ostream& errors) {
  const std::filesystem::path slot = ResumeSlotPath(app);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(slot, ec)) return false;
  if (LoadMissionFrom(app.game, slot)) return true;
  errors << "morvane: the mission kept in " << slot.string()
         << " could not be loaded; starting on the title\n";
  return false;
}

}  // namespace morvane::ui
