#pragma once

#include "game/game_state.h"

namespace morvane {

// The cell strikes: the news of the attack and the two closing memos; the cell has struck, and
// the mission is lost.
void Attack(GameState& game);

}  // namespace morvane
