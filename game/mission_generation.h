#pragma once

#include "game/game_state.h"

namespace morvane {

// Builds the mission of the current mission index from the random cursor, in place of the
// mission in memory: the locations of its country, 16 free agents, the cell hidden among 76
// persons, the briefing and the starting leads. Returns false, changing nothing, when name.txt
// cannot be read. Leaves the game in the title phase.
bool GenerateMission(GameState& game);

// Destroys the persons, the agents and the log of the mission in memory; the day becomes 0.
void TearDownMission(GameState& game);

// Puts a watcher on the person and records a starting lead about a landmark of its location.
void GiveStartingLead(GameState& game, Person& person);

}  // namespace morvane
