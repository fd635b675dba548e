#pragma once

#include "game/game_state.h"

namespace morvane {

// The cell strikes: the news of the attack and the two closing memos, and the mission is over.
void Attack(GameState& game);

}  // namespace morvane
