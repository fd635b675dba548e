// The program in a browser page: the game is built once, shows its first frame, and main
// returns; the page's calls into the browser host (platform/browser) drive it from then on.
#include <emscripten/emscripten.h>

#include <iostream>
#include <limits>
#include <memory>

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
  std::filesystem::path saves = DefaultSavesFolder().value_or("/saves");
  ui::App app{system, sound, DataFolder(kDataFolder), saves, saves / "records"};
};

WebGame* game = nullptr;

}  // namespace

// The page's import of mission records kept elsewhere (a file the player chose, copied to
// `path`): 1 when they were taken in, 0 when the file is no records file or they could not be
// kept; why is said on standard error, which the page shows.
extern "C" EMSCRIPTEN_KEEPALIVE int morvane_import_records(const char* path) {
  if (!game || !path) return 0;
  int taken = 0;
  browser::BetweenInputs([path, &taken] {
    FileExpected<void> brought = ui::BringInMissionRecords(game->app, path);
    if (!brought) {
      std::cerr << "morvane: the mission records could not be taken in: "
                << Utf16ToUtf8(ui::ReasonWords(brought.error())) << "\n";
    }
    taken = brought ? 1 : 0;
  });
  return taken;
}

// The largest file the game loads as a saved mission: the page imports none larger.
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
  if (!ui::StartGame(game->app, std::cerr)) return 1;
  // A page hidden or closed keeps the mission under way, as closing the window does.
  browser::Start(game->system, [] { ui::KeepResumeSlot(game->app, std::cerr); });
  return 0;
}
