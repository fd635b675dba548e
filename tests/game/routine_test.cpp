#include <gtest/gtest.h>

#include "game/daily_routine.h"
#include "tests/game/model_fixture.h"

namespace morvane {
namespace {

using RoutineTest = testing::ModelTest;

TEST_F(RoutineTest, ChanceDrawsChooseAtMostOneAction) {
  struct Case {
    std::initializer_list<std::int32_t> chanceDraws;
    std::int32_t kind;  // -1: no action
  } cases[] = {
      {{15}, kLocationLeadEvent},
      {{16, 7}, kCall},
      {{16, 8, 2}, kMeeting},
      {{16, 8, 3}, -1},
  };
  for (const auto& c : cases) {
    // Everybody is at location 1, so the meeting is one at the same place.
    Draws(c.chanceDraws);
    ClearEvents(game_.log);
    P(5).DailyAction(game_);
    if (c.kind < 0) {
      EXPECT_TRUE(game_.log.events.empty());
      EXPECT_EQ(DrawsTaken(), 4);  // three chances and Research
    } else {
      ASSERT_EQ(game_.log.events.size(), 1u);
      EXPECT_EQ(LastEvent().kind, c.kind);
    }
  }
}

TEST_F(RoutineTest, ObservationDependsOnWatchersAndTwoDraws) {
  struct Case {
    int watchers;
    std::int32_t m, y;
    bool observed;
  } cases[] = {
      {0, 0, 0, false},  {1, 19, 20, true}, {1, 19, 21, false}, {2, 0, 79, true},
      {2, 0, 80, false}, {3, 19, 99, true}, {3, 0, 99, true},
  };
  for (const auto& c : cases) {
    game_.agents = AgentPool{};
    AssignWatchers(game_.agents, P(9), c.watchers);
    Draws({c.m, c.y});
    EXPECT_EQ(ObservationTest(game_, P(9)), c.observed) << c.watchers << " " << c.m << " " << c.y;
    EXPECT_EQ(DrawsTaken(), 2);
  }
}

TEST_F(RoutineTest, UnwatchedActionsAreLoggedUnobservedAndMarkNobody) {
  Draws({0, 0, 0});  // callee candidate 0, then m and y
  CallNearby(game_, P(5));
  EXPECT_EQ(DrawsTaken(), 3);
  EXPECT_EQ(LastEvent().observed, 0);
  EXPECT_EQ(LastEvent().text, u"Called P0");
  EXPECT_EQ(P(0).seenToday, 0);
}

TEST_F(RoutineTest, ObservedCallMarksTheCallee) {
  AssignWatchers(game_.agents, P(5), 3);
  Draws({4, 0, 0});  // candidate 4 is person 4: only person 5 itself is left out
  CallNearby(game_, P(5));
  EXPECT_EQ(LastEvent().text, u"Called P4");
  EXPECT_EQ(LastEvent().other, 4);
  EXPECT_EQ(LastEvent().location, 1);
  EXPECT_EQ(P(4).seenToday, 1);
  EXPECT_EQ(P(5).seenToday, 0);
}

TEST_F(RoutineTest, CallNearbySearchesOnlyTheSameLocation) {
  for (int i = 0; i < kPersonCount; ++i) P(i).location = 2;
  P(5).location = 3;
  Draws({});
  CallNearby(game_, P(5));
  EXPECT_EQ(DrawsTaken(), 0);
  EXPECT_TRUE(game_.log.events.empty());
  P(40).location = 3;
  Draws({0, 0, 0});
  CallNearby(game_, P(5));
  EXPECT_EQ(LastEvent().other, 40);
}

TEST_F(RoutineTest, MeetingElsewhereMovesTheActingPerson) {
  P(30).location = 4;
  Draws({29, 0, 0});  // 75 candidates with person 5 skipped: draw 29 is person 30
  MeetAnyone(game_, P(5));
  EXPECT_EQ(LastEvent().kind, kMeetingElsewhere);
  EXPECT_EQ(LastEvent().text, u"Met with P30 in L4");
  EXPECT_EQ(LastEvent().location, 4);
  EXPECT_EQ(P(5).location, 4);
  EXPECT_EQ(P(30).location, 4);
  // Calls now search the new place.
  Draws({0, 0, 0});
  CallNearby(game_, P(5));
  EXPECT_EQ(LastEvent().other, 30);
}

TEST_F(RoutineTest, TravelAndLeads) {
  Draws({});
  TravelTo(game_, P(5), 1);
  EXPECT_EQ(DrawsTaken(), 0);
  EXPECT_TRUE(game_.log.events.empty());

  TravelTo(game_, P(5), 3);
  EXPECT_EQ(LastEvent().kind, kTravel);
  EXPECT_EQ(LastEvent().text, u"Went to L3");
  EXPECT_EQ(LastEvent().location, 3);

  Draws({2, 0, 0, 0});  // landmark 2, the template, m, y
  LocationLead(game_, P(5), lead_category::kLocationLead);
  EXPECT_EQ(LastEvent().text, u"lead 15 L3-2");
  EXPECT_EQ(DrawsTaken(), 4);
}

TEST_F(RoutineTest, ResearchDrawsAndFindings) {
  // Without diggers Research takes one draw and finds nothing.
  Draws({0});
  P(5).Research(game_);
  EXPECT_EQ(DrawsTaken(), 1);
  EXPECT_TRUE(game_.log.events.empty());

  // Four diggers, only Trait7 unrevealed: Draw(7) repeats until it names Trait7.
  AssignDiggers(game_.agents, P(5), 4);
  for (Trait& t : P(5).traits) t.revealed = 1;
  P(5).traits[6].revealed = 0;
  Draws({99, 0, 1, 3, 6, 0});
  P(5).Research(game_);
  EXPECT_EQ(DrawsTaken(), 6);  // chance, four trait draws, the template
  EXPECT_EQ(LastEvent().kind, kResearchFinding);
  EXPECT_EQ(LastEvent().observed, 1);
  EXPECT_EQ(LastEvent().text, u"lead 8 ");  // Trait7 false
  EXPECT_EQ(P(5).traits[6].revealed, 1);

  // All revealed: the chance draw only.
  Draws({0});
  P(5).Research(game_);
  EXPECT_EQ(DrawsTaken(), 1);
}

TEST_F(RoutineTest, ResearchThatTheTableCannotLeadToTheLastTraitEnds) {
  // Four diggers and only Trait7 unrevealed, but every draw of 7 names Trait1: a whole cycle of
  // the table brings nothing new, and the research finds nothing that day.
  AssignDiggers(game_.agents, P(5), 4);
  for (Trait& t : P(5).traits) t.revealed = true;
  P(5).traits[6].revealed = false;
  Draws({0});
  P(5).Research(game_);
  EXPECT_TRUE(game_.log.events.empty());
  EXPECT_FALSE(P(5).traits[6].revealed);
  EXPECT_EQ(DrawsTaken(), 1);  // the chance draw and one whole cycle
}

TEST_F(RoutineTest, FindingCategoryFollowsTheTraitValue) {
  AssignDiggers(game_.agents, P(5), 1);
  for (bool value : {true, false}) {
    P(5).SetTrait(2, value);
    Draws({24, 4});  // a finding, then Draw(7) = 4 is Trait2
    P(5).Research(game_);
    EXPECT_EQ(LastEvent().text, value ? u"lead 13 " : u"lead 14 ");
  }
}

TEST_F(RoutineTest, DayStepClearsSightingsAndRaisesTheDay) {
  P(3).seenToday = 1;
  game_.agents[4] = {3, kHeld};
  game_.random.entries.fill(99);
  game_.random.cursor = 0;  // nobody acts, nobody finds anything
  EXPECT_EQ(DayStep(game_), std::nullopt);
  EXPECT_EQ(P(3).seenToday, 0);
  EXPECT_EQ(game_.day, 2);
  EXPECT_EQ(game_.agents[4].state, kFree);
  EXPECT_EQ(DrawsTaken(), 76 * 4);
}

}  // namespace
}  // namespace morvane
