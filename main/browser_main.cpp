// The program in a browser page: the game is built once, shows its first frame, and main
// returns; the page's calls into the browser host (platform/browser) drive it from then on.
#include <emscripten/emscripten.h>

#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "base/utf.h"
#include "platform/browser/browser_host.h"
#include "platform/browser/page_speaker.h"
#include "save/saved_mission.h"
#include "save/saves_folder.h"
#include "ui/shell/mission_files.h"
#include "ui/shell/mission_records_kept.h"
#include "ui/shell/start_up.h"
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
  // Always plugged in: the page's live region carries every word for the player's own screen
  // reader, and the page speaks them only once the player turned its speech on.
  browser::PageSpeaker speaker;
  std::filesystem::path saves = DefaultSavesFolder().value_or("/saves");
  ui::App app{system, sound, DataFolder(kDataFolder), saves, saves / "records"};
};

WebGame* game = nullptr;

// Words handed to the page: UTF-8, kept until the next call that answers words, or null for
// none.
const char* Said(const std::optional<std::u16string>& words) {
  static std::string said;
  if (!words) return nullptr;
  said = Utf16ToUtf8(*words);
  return said.c_str();
}

// Takes in the mission records kept elsewhere in the file at `path`, shown to the player as
// `shown`; why not, when they were not.
std::optional<std::u16string> TakeInRecords(const char* path, std::u16string_view shown) {
  std::optional<std::u16string> why;
  browser::BetweenInputs([path, shown, &why] {
    FileExpected<void> brought = ui::BringInMissionRecords(game->app, path);
    if (!brought) why = ui::RecordsNotTakenIn(shown, brought.error());
  });
  return why;
}

std::u16string Utf16Of(const char* utf8) {
  return utf8 ? Utf8ToUtf16(utf8) : std::u16string();
}

}  // namespace

// The page's import of mission records kept elsewhere (a file the player chose, copied to
// `path`, shown as `shown`): null when they were taken in, else why not, for the player.
extern "C" EMSCRIPTEN_KEEPALIVE const char* morvane_take_in_records(const char* path,
                                                                    const char* shown) {
  if (!game || !path) return nullptr;
  return Said(TakeInRecords(path, Utf16Of(shown)));
}

// The same, answering 1 when taken in and 0 when not, why said on standard error.
extern "C" EMSCRIPTEN_KEEPALIVE int morvane_import_records(const char* path) {
  if (!game || !path) return 0;
  const std::optional<std::u16string> why = TakeInRecords(path, u"the file");
  if (why) std::cerr << "morvane: " << Utf16ToUtf8(*why) << "\n";
  return why ? 0 : 1;
}

// The page's import of a saved mission: whether the file at `path`, to lie in the saves folder
// as `name`, is one the game loads. Null when it is, else why not for the player, naming it as
// `shown`.
extern "C" EMSCRIPTEN_KEEPALIVE const char* morvane_check_save(const char* path, const char* name,
                                                               const char* shown) {
  if (!game || !path || !name) return nullptr;
  return Said(ui::BroughtSaveProblem(game->app, path, name, Utf16Of(shown)));
}

// A sentence of the program's for the page to show: `key` as ui::SentenceOf takes it, with
// `first` and `second` (UTF-8, or null) put in; null for an unknown key.
extern "C" EMSCRIPTEN_KEEPALIVE const char* morvane_sentence(const char* key, const char* first,
                                                             const char* second) {
  if (!key) return nullptr;
  const std::u16string one = Utf16Of(first), two = Utf16Of(second);
  return Said(ui::SentenceOf(key, {one, two}));
}

// The largest file the game loads as a saved mission: the page imports none larger.
extern "C" EMSCRIPTEN_KEEPALIVE int morvane_largest_saved_file() {
  static_assert(morvane::kLargestSavedFile <= std::numeric_limits<int>::max());
  return static_cast<int>(morvane::kLargestSavedFile);
}

int main() {
  // Kept after main returns: the runtime stays alive and the page keeps calling in.
  game = new WebGame;
  game->app.focus.speaker = &game->speaker;
  if (!ui::StartGame(game->app, std::cerr)) return 1;
  // A page hidden or closed keeps the mission under way, as closing the window does.
  browser::Start(game->system, []() -> std::optional<std::string> {
    const std::optional<std::u16string> why = ui::KeepResumeSlot(game->app, std::cerr);
    if (!why) return std::nullopt;
    return Utf16ToUtf8(ui::MissionNotKept(*why));
  });
  return 0;
}
