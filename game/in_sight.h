#pragma once

#include "game/game_state.h"

namespace morvane {

// Whether the player sees a person: watched now, or seen under observation today. The map
// draws these persons and the arrest screen lists them.
inline bool InSight(const GameState& game, const Person& person) {
  return CountWatchers(game.agents, person) > 0 || static_cast<bool>(person.seenToday);
}

}  // namespace morvane
