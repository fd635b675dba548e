#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/game_state.h"
#include "game/mission_records.h"

namespace morvane {

// The persons named on the arrest screen: planner, financier, supplier, attacker; -1 for none.
using ArrestSelections = std::array<std::int32_t, 4>;

// The rating of a mission won on the given day: the sooner, the better.
std::u16string_view RatingForDay(std::int32_t day);

// Decides the mission on the arrest of the named persons: won when all four are the cell,
// otherwise an innocent was arrested and the cell strikes at once. Either way the mission is
// over and the outcome is in the memos. Answers how it ended: won, or lost by the arrest. A
// mission decides once: the caller orders no arrest once it is over.
MissionOutcome ArrestVerdict(GameState& game, const ArrestSelections& named);

}  // namespace morvane
