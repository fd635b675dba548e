// The program in a browser page: the game is built once, shows its first frame, and main
// returns; the page's calls into the browser host (platform/browser) drive it from then on.
#include <emscripten/emscripten.h>

#include <iostream>
#include <limits>

#include "platform/browser/browser_host.h"
#include "platform/browser/page_speaker.h"
#include "save/saved_mission.h"
#include "save/saves_folder.h"
#include "ui/shell/mission_files.h"
#include "ui/shell/start_up.h"

namespace {

using namespace morvane;

// The page packs the data folder at /data and keeps /saves in the browser's storage.
constexpr char kDataFolder[] = "/data";

// Everything the running game holds, alive for as long as the page is.
struct WebGame {
  win::WindowSystem system;
  browser::PageSoundPlayer sound;
  // Always plugged in: the page's live region carries every word for the player's own screen
  // reader, and the page speaks them only once the player turned its speech on.
  browser::PageSpeaker speaker;
  ui::App app{system, sound, DataFolder(kDataFolder),
              DefaultSavesFolder().value_or(std::filesystem::path("/saves"))};
};

}  // namespace

// The largest file the game loads as a saved mission: the page imports none larger.
extern "C" EMSCRIPTEN_KEEPALIVE int morvane_largest_saved_file() {
  static_assert(morvane::kLargestSavedFile <= std::numeric_limits<int>::max());
  return static_cast<int>(morvane::kLargestSavedFile);
}

int main() {
  // Kept after main returns: the runtime stays alive and the page keeps calling in.
  WebGame* game = new WebGame;
  game->app.focus.speaker = &game->speaker;
  if (!ui::StartGame(game->app, std::cerr)) return 1;
  // A page hidden or closed keeps the mission under way, as closing the window does.
  browser::Start(game->system, [game] { ui::KeepResumeSlot(game->app, std::cerr); });
  return 0;
}
