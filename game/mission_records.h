#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/world.h"

namespace morvane {

// How a mission played to its end came out.
enum class MissionOutcome {
  kWon,           // all four of the cell arrested
  kLostToAttack,  // the attacker struck before the arrest
  kLostByArrest,  // an innocent was arrested, and the cell struck at once
};

// What the player made of one mission: its best ending so far and how often it was played to
// an end.
struct MissionRecord {
  MissionOutcome outcome = MissionOutcome::kLostToAttack;
  std::int32_t day = 0;  // the day it ended on
  std::int32_t plays = 0;
  friend bool operator==(const MissionRecord&, const MissionRecord&) = default;
};

// One record a mission, by mission index; nothing for a mission never played to its end.
using MissionRecords = std::array<std::optional<MissionRecord>, kMissionCount>;

// Whether ending `a` is better than ending `b`: a win beats a loss, a quicker win a slower one,
// and of two losses the one that held out longer stands higher.
bool BetterEnding(const MissionRecord& a, const MissionRecord& b);

// Counts a play of `mission` that ended in `outcome` on `day`, keeping the best ending.
void RecordEnding(MissionRecords& records, std::int32_t mission, MissionOutcome outcome,
                  std::int32_t day);

// The records of two places (another machine's, brought over) as one: the better ending of each
// mission, and the larger count of plays, so that records that travel back and forth do not
// count the same plays twice.
MissionRecords MergeRecords(const MissionRecords& a, const MissionRecords& b);

}  // namespace morvane
