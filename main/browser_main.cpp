// The program in a browser page: the game is built once, shows its first frame, and main
// returns; the page's calls into the browser host (platform/browser) drive it from then on.
#include <emscripten/emscripten.h>

#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "base/utf.h"
#include "platform/browser/browser_host.h"
#include "platform/browser/page_hooks.h"
#include "platform/browser/page_speaker.h"
#include "save/saved_mission.h"
#include "save/saves_folder.h"
#include "ui/shell/mission_files.h"
#include "ui/shell/mission_records_kept.h"
#include "ui/shell/start_up.h"
#include "ui/words/page_words.h"
#include "ui/words/words.h"

namespace {

using namespace morvane;

// The page packs the data folder at /data and keeps /saves in the browser's storage, with the
// mission records in it.
constexpr char kDataFolder[] = "/data";

// Everything the running game holds, alive for as long as the page is.
struct WebGame {
  win::WindowSystem system;
  browser::PageSoundPlayer sound;
  std::filesystem::path saves = DefaultSavesFolder().value_or("/saves");
  ui::App app{system, sound, DataFolder(kDataFolder), saves, saves / "records"};
};

WebGame* game = nullptr;

// The answer a string export gives: valid until the next call of one.
const char* Answer(std::u16string_view words) {
  static std::string answer;
  answer = Utf16ToUtf8(words);
  return answer.c_str();
}

// Tells the page of a failure the player must know of (page_hooks.h).
void TellPage(std::u16string_view sentence) {
  morvane_page_tell(Utf16ToUtf8(sentence).c_str());
}

// The program's own diagnostics ("morvane: the data folder /data is not there"), each line as a
// sentence for the page.
void TellPageOf(const std::string& diagnostics) {
  std::istringstream lines(diagnostics);
  for (std::string line; std::getline(lines, line);) {
    std::u16string words = Utf8ToUtf16(line.starts_with("morvane: ") ? line.substr(9) : line);
    if (!words.empty()) TellPage(ui::AsSentence(std::move(words)));
  }
}

}  // namespace

// A file the player chose to import, copied to `path`, named `name` and shown as `shown`:
// mission records are joined with the game's own (each mission keeps its better ending),
// written to /saves/records and shown on the card; anything else is checked as a saved mission
// the Load dialog would load. Answers what the player is told of it, or an empty sentence for a
// saved mission the page may keep in the saves folder.
extern "C" EMSCRIPTEN_KEEPALIVE const char* morvane_import_file(const char* path, const char* name,
                                                                const char* shown) {
  if (!game || !path || !name || !shown) return Answer(u"");
  const std::u16string shownWords = Utf8ToUtf16(shown);
  std::u16string told;
  browser::BetweenInputs([&] {
    // A file that does not begin as records do, or is larger than they can be, may be a save.
    FileExpected<void> records = ui::BringInMissionRecords(game->app, path);
    const bool other = !records && (records.error().kind == FileError::Kind::kForeign ||
                                    records.error().kind == FileError::Kind::kTooLarge);
    if (records) {
      told = ui::PageWords("records-joined");
    } else if (!other) {
      told = ui::PageWords("records-refused", shownWords, ui::ReasonWords(records.error()));
    } else {
      told = ui::ImportRefusal(game->app, Utf8ToUtf16(name), shownWords, path).value_or(u"");
    }
  });
  return Answer(told);
}

// The page's sentence of that name (ui/words/page_words.h), with its details.
extern "C" EMSCRIPTEN_KEEPALIVE const char* morvane_words(const char* name, const char* first,
                                                          const char* second) {
  if (!name) return Answer(u"");
  return Answer(
      ui::PageWords(name, first ? Utf8ToUtf16(first) : u"", second ? Utf8ToUtf16(second) : u""));
}

// The largest file the game loads as a saved mission: the page unpacks no larger one.
extern "C" EMSCRIPTEN_KEEPALIVE int morvane_largest_saved_file() {
  static_assert(morvane::kLargestSavedFile <= std::numeric_limits<int>::max());
  return static_cast<int>(morvane::kLargestSavedFile);
}

int main() {
  // Kept after main returns: the runtime stays alive and the page keeps calling in.
  game = new WebGame;
  ui::App& app = game->app;
  app.settings.Keep();
  // Heard either way: the page's live region carries every word for the player's own screen
  // reader, and the page speaks them only while speech is on.
  app.commands.voice.Plug([] { return std::make_unique<browser::PageSpeaker>(); }, true);
  app.commands.Start();
  std::ostringstream trouble;
  if (!ui::StartGame(app, trouble)) {
    std::cerr << trouble.str();
    TellPageOf(trouble.str());
    return 1;
  }
  std::cerr << trouble.str();
  // A page hidden or closed keeps the mission under way, as closing the window does; when it
  // cannot, the page says why and asks before it goes.
  browser::Start(game->system, [] {
    if (std::optional<std::u16string> failure = ui::KeepResumeSlot(game->app, std::cerr)) {
      TellPage(ui::KeepFailure(*failure));
    }
  });
  return 0;
}
