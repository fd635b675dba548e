/*
 * Keeps the best ending of each mission; recording and merging both rank endings through
 * BetterEnding and settle the play count separately, since it plays no part in the ranking.
 */
#include "game/mission_records.h"

#include <algorithm>
#include <limits>

namespace morvane {

bool BetterEnding(const MissionRecord& a, const MissionRecord& b) {
  const bool aWon = a.outcome == MissionOutcome::kWon;
  const bool bWon = b.outcome == MissionOutcome::kWon;
  if (aWon != bWon) return aWon;
  return aWon ? a.day < b.day : a.day > b.day;
}

void RecordEnding(MissionRecords& records, std::int32_t mission, MissionOutcome outcome,
                  std::int32_t day) {
  if (mission < 0 || mission >= kMissionCount) return;
  std::optional<MissionRecord>& record = records[mission];
  const MissionRecord ending{.outcome = outcome, .day = day};
  // Saved first, because replacing the record below resets its count to 0.
  const std::int32_t plays = record ? record->plays : 0;
  if (!record || BetterEnding(ending, *record)) record = ending;
  record->plays = plays == std::numeric_limits<std::int32_t>::max() ? plays : plays + 1;
}

MissionRecords MergeRecords(const MissionRecords& a, const MissionRecords& b) {
  MissionRecords merged;
  for (std::size_t m = 0; m < merged.size(); ++m) {
    if (!a[m] || !b[m]) {
      merged[m] = a[m] ? a[m] : b[m];
      continue;
    }
    // On a tie the record from `a` stays; counts of 3 and 5 plays merge to 5, not 8.
    merged[m] = BetterEnding(*b[m], *a[m]) ? b[m] : a[m];
    merged[m]->plays = std::max(a[m]->plays, b[m]->plays);
  }
  return merged;
}

}  // namespace morvane
