#include "ui/shell/start_up.h"

#include <ostream>
#include <system_error>
#include <vector>

#include "base/utf.h"
#include "game/mission_generation.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"
#include "ui/draw/draw.h"
#include "ui/shell/mission_files.h"
#include "ui/shell/mission_records_kept.h"
#include "ui/shell/resources.h"
#include "ui/shell/window_procedure.h"
#include "ui/words/words.h"

namespace morvane::ui {

namespace {

constexpr std::int32_t kStartUpCursor = 800;

std::string PathOf(const App& app, std::u16string_view name) {
  auto path = DataPath(app.game.data, name);
  return path ? path->string() : app.game.data.Dir().string();
}

// "cannot read the random table DATA/rand.txt: no such file or directory"
std::string CannotRead(const App& app, const DataFileError& error) {
  return "cannot read " + Utf16ToUtf8(DataFileContents(error.file)) + " " +
         PathOf(app, error.file) + ": " + Utf16ToUtf8(ReasonWords(error.error));
}

bool LoadTables(App& app, std::ostream& errors) {
  std::error_code ec;
  if (!std::filesystem::is_directory(app.game.data.Dir(), ec)) {
    errors << "morvane: the data folder " << app.game.data.Dir().string() << " is not there\n";
    return false;
  }
  GameState& game = app.game;
  SetCursor(game.random, kStartUpCursor);
  if (auto table = LoadRandomTable(game.random, game.data); !table) {
    errors << "morvane: " << CannotRead(app, table.error()) << '\n';
    return false;
  }
  if (std::int32_t bad = FirstNegativeEntry(game.random); bad >= 0) {
    errors << "morvane: the random table " << PathOf(app, u"rand.txt") << " holds a negative number"
           << " (value " << bad + 1 << "); every value must be 0 or more\n";
    return false;
  }
  if (!TableCanBuildMission(game.random)) {
    errors << "morvane: the random table " << PathOf(app, u"rand.txt")
           << " cannot build a mission: it must give four different persons\n";
    return false;
  }
  for (const std::string& problem : CheckLocationFiles(game.data)) {
    errors << "morvane: " << problem << '\n';
  }
  // Without templates every lead is empty: the game still plays, and says so.
  if (auto templates = LoadLeadTemplates(game.templates, game.data); !templates) {
    errors << "morvane: " << CannotRead(app, templates.error()) << "; every lead will be empty\n";
  }
  if (MissionExpected mission = GenerateMission(game); !mission) {
    errors << "morvane: "
           << (mission.error().kind == MissionError::Kind::kNames
                   ? CannotRead(app, mission.error().names)
                   : Utf16ToUtf8(MissionWords(mission.error())))
           << '\n';
    return false;
  }
  return true;
}

// A font that cannot draw would leave the game's texts blank, or lay a dialog out as nothing:
// the game does not start without its fonts, and names each one that fails.
bool FontsDraw(const App& app, std::ostream& errors) {
  std::vector<std::string> problems = FontProblems(app.game.data);
  for (const std::string& problem : problems) errors << "morvane: " << problem << '\n';
  return problems.empty();
}

// Shows each text in a box of its own, the next once the one before is answered.
void TellInTurn(App& app, std::vector<std::u16string> texts, std::size_t next = 0) {
  if (next >= texts.size()) return;
  const std::u16string text = texts[next];
  win::ShowNotice(app.main, kMainWindowTitle, text,
                  [&app, texts = std::move(texts), next](bool) mutable {
                    TellInTurn(app, std::move(texts), next + 1);
                  });
}

}  // namespace

bool StartGame(App& app, std::ostream& errors, std::u16string_view notice) {
  // One window class, named by the program's string resource, for every window of the game.
  std::u16string_view className = LoadStringResource(kClassNameString);
  win::RegisterWindowClass(app.system, className,
                           [&app](win::Hwnd window, const win::Message& message) {
                             return GameWindowProc(app, window, message);
                           });
  if (!LoadTables(app, errors) || !FontsDraw(app, errors)) return false;
  // A mission kept when the program last ended waits on the continue screen.
  const ResumeSlotAtStart slot = LoadResumeSlot(app, errors);
  if (slot.loaded) app.session.WaitOnContinue();
  const std::u16string records = LoadMissionRecords(app, errors);

  app.CreateWindows();
  // One box at a time, in this order: where the saves go, then the slot, then the records.
  std::vector<std::u16string> told;
  for (std::u16string_view words :
       {notice, std::u16string_view(slot.trouble), std::u16string_view(records)}) {
    if (!words.empty()) told.emplace_back(words);
  }
  TellInTurn(app, std::move(told));
  return true;
}

}  // namespace morvane::ui
