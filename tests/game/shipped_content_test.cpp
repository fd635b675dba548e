/*
 * Loads the shipped data folder through the game's own loaders and checks that the random table,
 * lead templates, names and locations are complete enough to play with. The last test then plays
 * each mission on that data up to its attack, twice, so it also covers how the data and the
 * simulation work together.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/names.h"
#include "tests/game/temp_data_folder.h"
#include "tests/support/shipped_game.h"
#include "ui/layout/map_layout.h"

namespace morvane {
namespace {

using testing::ShippedData;

TEST(ShippedContent, TheRandomTableIsFullAndNonNegative) {
  RandomTable table;
  // An entry the loader leaves unwritten stays at -1, so FirstNegativeEntry finds it; its result
  // of -1 means there is none.
  table.entries.fill(-1);
  ASSERT_TRUE(LoadRandomTable(table, ShippedData()));
  EXPECT_EQ(FirstNegativeEntry(table), -1);
  EXPECT_TRUE(std::all_of(table.entries.begin(), table.entries.end(),
                          [](std::int32_t v) { return v <= 32767; }));
}

TEST(ShippedContent, EveryCategoryTheGameAsksForHasTemplates) {
  LeadTemplates templates;
  ASSERT_TRUE(LoadLeadTemplates(templates, ShippedData()));
  // Categories 16 to 19 are left out on purpose of the list, so their absence fails nothing. A
  // template with empty text does not count.
  for (std::int32_t category :
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23}) {
    EXPECT_TRUE(std::any_of(
        templates.inFileOrder.begin(), templates.inFileOrder.end(),
        [&](const LeadTemplate& t) { return t.category == category && !t.text.Empty(); }))
        << "category " << category;
  }
}

TEST(ShippedContent, SeventySixDistinctNames) {
  NameList names;
  ASSERT_TRUE(LoadNames(names, ShippedData()));
  ASSERT_EQ(names.count, 76);
  std::set<std::u16string> distinct;
  for (const Text80& name : names.names) distinct.insert(std::u16string(name.View()));
  EXPECT_EQ(distinct.size(), 76u);
}

TEST(ShippedContent, EveryCountryHasSixFullLocations) {
  for (std::int32_t country = 0; country < kCountryCount; ++country) {
    Locations locations;
    ASSERT_TRUE(LoadLocations(locations, country, ShippedData())) << country;
    for (const Location& l : locations) {
      EXPECT_FALSE(l.name.Empty()) << country;
      // The point lies on the map picture, and a row of icons from it fits across the map.
      EXPECT_TRUE(layout::kIconArea.Contains({l.x, l.y})) << country;
      // The first and last of n columns lie n - 1 steps apart; the picture's own right edge is
      // added to the last one.
      const int rowEnd =
          l.x + layout::kCellStep.x * (layout::kUsualColumns - 1) + layout::kCellPicture.right;
      EXPECT_LE(rowEnd, layout::kIconArea.right) << country;
      for (const Text40& landmark : l.landmarks) EXPECT_FALSE(landmark.Empty()) << country;
    }
  }
}

TEST(ShippedContent, EveryMissionLeftAloneEndsInTheAttackWithinItsWindow) {
  auto game = testing::ShippedGame(ShippedData());
  ASSERT_TRUE(game);
  for (std::int32_t m = 0; m < kMissionCount; ++m) {
    ASSERT_TRUE(testing::StartMission(*game, m));
    const Cell cell = game->cell;
    // Four different pointers mean that no person holds two of the cell's roles.
    std::set<const Person*> members = {cell.planner, cell.financier, cell.supplier, cell.attacker};
    EXPECT_EQ(members.size(), 4u);
    for (const auto& p : game->persons) {
      if (p->role == Role::kOrdinary) {
        EXPECT_FALSE(p->GetTrait(3)) << "mission " << m;
      }
    }
    // Both ends of the window count: an attack on day 26 or day 41 still passes.
    std::int32_t day = testing::PlayUntilTheAttack(*game);
    EXPECT_GE(day, 26) << "mission " << m;
    EXPECT_LE(day, 41) << "mission " << m;
    EXPECT_LT(game->log.events.size(), EventLog::kCapacity) << "mission " << m;
    EXPECT_TRUE(game->cell.struck);

    // A copy, because the restart below reuses the same game and its log. The second run must
    // repeat the first event for event, which holds only if StartMission also puts the random
    // draws back to the same start. Comparing the sizes first keeps the index within both logs.
    std::vector<Event> first = game->log.events;
    ASSERT_TRUE(testing::StartMission(*game, m));
    testing::PlayUntilTheAttack(*game);
    ASSERT_EQ(game->log.events.size(), first.size()) << "mission " << m;
    for (std::size_t i = 0; i < first.size(); ++i) {
      ASSERT_EQ(game->log.events[i].text, first[i].text) << "mission " << m << " event " << i;
      ASSERT_EQ(game->log.events[i].observed, first[i].observed);
    }
  }
}

}  // namespace
}  // namespace morvane
