#pragma once

#include "game/game_state.h"

namespace morvane {

// Why no mission could be built.
struct MissionError {
  enum class Kind {
    kNames,          // name.txt could not be read: `names` says why
    kCell,           // the random table cannot give the cell's four different persons
    kNoSuchMission,  // the mission index lies outside the missions
  };
  Kind kind = Kind::kNames;
  DataFileError names{};
};
using MissionExpected = Expected<void, MissionError>;

// Builds the mission of the current mission index from the random cursor, in place of the
// mission in memory: the locations of its country, 16 free agents, the cell hidden among 76
// persons, the briefing and the starting leads. Answers why, changing nothing (not even the
// cursor), when name.txt cannot be read or the random table cannot give the cell's four
// different persons.
MissionExpected GenerateMission(GameState& game);

// Whether the table can give the four different persons of a cell, from any cursor. A table that
// cannot builds no mission at all.
bool TableCanBuildMission(const RandomTable& random);

// Starts a mission from its seed, as the mission-select screen does: the mission becomes the
// current one and is generated. Answers why, changing nothing (the mission index, the cursor
// and the mission in hand stay as they were), when it cannot be built.
MissionExpected StartMissionFromSeed(GameState& game, std::int32_t mission);

// Destroys the persons, the agents and the log of the mission in memory; the day becomes 0.
void TearDownMission(GameState& game);

// Puts a watcher on the person and records a starting lead about a landmark of its location.
void GiveStartingLead(GameState& game, Person& person);

}  // namespace morvane
