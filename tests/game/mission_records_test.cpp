/*
 * Checks how a mission's ending enters the kept records and how two sets of records are merged. A
 * record pairs the best ending and its day with a count of plays, and the two parts follow
 * separate rules. RecordEnding changes one mission's slot in place, while the result of
 * MergeRecords is a set of its own. A slot stays empty until its mission has been played.
 */
#include "game/mission_records.h"

#include <gtest/gtest.h>

#include <limits>

namespace morvane {
namespace {

constexpr auto kWon = MissionOutcome::kWon;
constexpr auto kAttack = MissionOutcome::kLostToAttack;
constexpr auto kArrest = MissionOutcome::kLostByArrest;

TEST(MissionRecords, TheBestEndingStaysAndEveryPlayCounts) {
  struct Ending {
    MissionOutcome outcome;
    std::int32_t day;
  };
  struct Case {
    const char* what;
    std::vector<Ending> endings;
    MissionRecord kept;
  } cases[] = {
      {"one loss", {{kAttack, 41}}, {kAttack, 41, 1}},
      {"a win beats an earlier loss", {{kArrest, 5}, {kWon, 30}}, {kWon, 30, 2}},
      {"a loss never replaces a win", {{kWon, 30}, {kAttack, 41}}, {kWon, 30, 2}},
      {"a quicker win beats a slower one", {{kWon, 30}, {kWon, 12}, {kWon, 20}}, {kWon, 12, 3}},
      {"of two wins on the same day the first stays", {{kWon, 12}, {kWon, 12}}, {kWon, 12, 2}},
      {"of two losses the one that held out longer",
       {{kArrest, 9}, {kAttack, 41}, {kArrest, 20}},
       {kAttack, 41, 3}},
  };
  for (const Case& c : cases) {
    MissionRecords records;
    // Order matters here: on a tie the earlier ending stays, and the count rises even when the
    // ending is not kept.
    for (const Ending& e : c.endings) RecordEnding(records, 3, e.outcome, e.day);
    ASSERT_TRUE(records[3]) << c.what;
    EXPECT_EQ(*records[3], c.kept) << c.what;
    for (std::size_t m = 0; m < records.size(); ++m) {
      if (m == 3) continue;
      EXPECT_FALSE(records[m]) << c.what << ": mission " << m << " was not played";
    }
  }
}

TEST(MissionRecords, AMissionOutsideTheTableAndACountAtItsEndChangeNothingElse) {
  MissionRecords records;
  RecordEnding(records, -1, kWon, 3);
  RecordEnding(records, kMissionCount, kWon, 3);
  EXPECT_EQ(records, MissionRecords{});
  // With the count already at the largest value, one more play must leave it there instead of
  // overflowing, while the quicker win still moves the day from 3 to 2.
  records[0] = MissionRecord{kWon, 3, std::numeric_limits<std::int32_t>::max()};
  RecordEnding(records, 0, kWon, 2);
  EXPECT_EQ(*records[0], (MissionRecord{kWon, 2, std::numeric_limits<std::int32_t>::max()}));
}

// Ending and count are chosen apart: mission 1 takes its win from one side and its 6 plays from
// the other. Counts are not added, so 4 and 2 give 4.
TEST(MissionRecords, MergedRecordsKeepTheBetterEndingAndTheLargerCount) {
  MissionRecords here, there;
  here[0] = MissionRecord{kWon, 20, 4};
  there[0] = MissionRecord{kWon, 15, 2};
  here[1] = MissionRecord{kWon, 10, 1};
  there[1] = MissionRecord{kAttack, 41, 6};
  there[2] = MissionRecord{kArrest, 3, 1};
  const MissionRecords merged = MergeRecords(here, there);
  EXPECT_EQ(*merged[0], (MissionRecord{kWon, 15, 4}));
  EXPECT_EQ(*merged[1], (MissionRecord{kWon, 10, 6}));
  EXPECT_EQ(*merged[2], (MissionRecord{kArrest, 3, 1}));
  EXPECT_FALSE(merged[3]);
  // Brought back again, nothing is counted twice.
  EXPECT_EQ(MergeRecords(merged, here), merged);
}

}  // namespace
}  // namespace morvane
