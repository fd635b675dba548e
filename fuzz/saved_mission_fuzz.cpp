// Feeds arbitrary bytes to the saved-mission loader. A refused file must leave the mission in
// hand exactly as it was; an accepted one must save back to a file that loads to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_game.h"
#include "save/saved_mission.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  static GameState& game = fuzz::ShippedGame();
  static const std::string pristine = SavedMissionText(game);

  std::string before = SavedMissionText(game);
  std::int32_t cursor = game.random.cursor;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!LoadMissionText(game, bytes)) {
    if (SavedMissionText(game) != before || game.random.cursor != cursor) std::abort();
    return 0;
  }
  std::string loaded = SavedMissionText(game);
  if (!LoadMissionText(game, loaded) || SavedMissionText(game) != loaded) std::abort();
  // Back to the same mission for the next input, so every run starts alike.
  if (!LoadMissionText(game, pristine)) std::abort();
  return 0;
}
