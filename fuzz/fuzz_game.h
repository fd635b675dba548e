#pragma once

#include <cstdlib>

#include "game/game_state.h"
#include "game/mission_generation.h"

namespace morvane::fuzz {

// The game of the built data folder, with mission 0 generated, for targets that need one.
inline GameState& ShippedGame() {
  static GameState game;
  game.data = DataFolder(MORVANE_FUZZ_DATA_DIR);
  if (!LoadRandomTable(game.random, game.data) || !LoadLeadTemplates(game.templates, game.data) ||
      !GenerateMission(game)) {
    std::abort();
  }
  return game;
}

}  // namespace morvane::fuzz
