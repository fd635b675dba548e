/*
 * Checks how agents are handed out, freed and split, with pools drawn as strings. Pool turns a
 * picture into an AgentPool, the call under test changes it in place, and Picture draws the result
 * for comparison. Each test acts for person 7, while person 3 and held agents stand by to show
 * that nobody else's agents are touched.
 */
#include "game/agent_pool.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

// Builds a pool from a compact picture: one letter per agent, '.' free, 'h' held,
// 'w' and 'd' a watcher or digger of person 7, 'x' a watcher of person 3.
AgentPool Pool(std::string_view picture) {
  constexpr struct {
    char letter;
    Agent agent;
  } kLetters[] = {
      {'h', {0, kHeld}}, {'w', {7, kWatcher}}, {'d', {7, kDigger}}, {'x', {3, kWatcher}}};
  // Slots past the end of a short picture keep their initial value, which must read as free:
  // "..h." stands for three free agents, a held one and twelve more free.
  AgentPool pool{};
  for (std::size_t i = 0; i < picture.size(); ++i) {
    for (const auto& l : kLetters) {
      if (picture[i] == l.letter) pool[i] = l.agent;
    }
  }
  return pool;
}

std::string Picture(const AgentPool& pool) {
  std::string s;
  for (const Agent& a : pool) {
    // The state is looked at before the person, because free and held agents can still carry a
    // person number.
    s += a.state == kFree      ? '.'
         : a.state == kHeld    ? 'h'
         : a.person == 3       ? 'x'
         : a.state == kWatcher ? 'w'
                               : 'd';
  }
  return s;
}

TEST(AgentPool, AssignTakesTheLowestFreeAgents) {
  Person seven;
  seven.id = 7;
  AgentPool pool = Pool("xxxxxxxxxxxx.xxx");  // only agent 12 free
  // The result is the number really assigned: two are asked for but one is free, and the digger
  // asked for next finds the pool full.
  EXPECT_EQ(AssignWatchers(pool, seven, 2), 1);
  EXPECT_EQ(Picture(pool), "xxxxxxxxxxxxwxxx");
  EXPECT_EQ(AssignDiggers(pool, seven, 1), 0);
  EXPECT_EQ(AssignWatchers(pool, seven, 0), 0);

  AgentPool mixed = Pool("..h.");
  EXPECT_EQ(AssignDiggers(mixed, seven, 3), 3);
  EXPECT_EQ(Picture(mixed), "ddhd............");
  EXPECT_EQ(CountFreeAgents(mixed), 12);
  EXPECT_EQ(CountDiggers(mixed, seven), 3);
  EXPECT_EQ(CountWatchers(mixed, seven), 0);
}

TEST(AgentPool, ReleaseFreesLowestIndexFirstAndKeepsThePersonNumber) {
  Person seven;
  seven.id = 7;
  AgentPool pool = Pool("...w.d.w");
  // Watchers and diggers are freed alike by index: of agents 3, 5 and 7, agent 3 goes first.
  EXPECT_EQ(ReleaseAgents(pool, seven, 1), 1);
  EXPECT_EQ(Picture(pool), ".....d.w........");
  EXPECT_EQ(pool[3].person, 7);
  EXPECT_EQ(CountWatchers(pool, seven), 1);
  EXPECT_EQ(ReleaseAgents(pool, seven, 5), 2);
  EXPECT_EQ(CountFreeAgents(pool), 16);
}

TEST(AgentPool, HeldAgentsCountNowhereUntilFreed) {
  Person seven;
  seven.id = 7;
  AgentPool pool = Pool("h..............h");
  // Gives a held agent person 7's number, so the counts below stay at zero only if they go by
  // state as well as by person.
  pool[0].person = 7;
  EXPECT_EQ(CountFreeAgents(pool), 14);
  EXPECT_EQ(CountWatchers(pool, seven) + CountDiggers(pool, seven), 0);
  FreeHeldAgents(pool);
  EXPECT_EQ(CountFreeAgents(pool), 16);
}

// Watchers come first, then diggers. Tracking makes up to three agents all watchers and keeps one
// digger from four on; both gives watchers the larger half, so five split 3 and 2. The agents also
// move to the lowest free slots: diggers at 9 and 11 end as watchers at 5 and 6.
TEST(AgentPool, RedistributeSplitsByTheTable) {
  struct Case {
    std::string_view before;
    ActivityMode mode;
    std::string_view after;
  } cases[] = {
      // Every cell of the table: 1 to 5 agents, each mode.
      {"d", kTracking, "w..............."},  // one agent is always a watcher
      {"d", kResearch, "w..............."},
      {"d", kBoth, "w..............."},
      {"dd", kTracking, "ww.............."},
      {"ww", kResearch, "wd.............."},
      {"ww", kBoth, "wd.............."},
      {"ddd", kTracking, "www............."},
      {"www", kResearch, "wdd............."},
      {"www", kBoth, "wwd............."},
      {"wwww", kTracking, "wwwd............"},
      {"wwww", kResearch, "wddd............"},
      {"wwww", kBoth, "wwdd............"},
      {"wwddw", kTracking, "wwwwd..........."},
      {"wwddw", kResearch, "wwddd..........."},
      {"wwddw", kBoth, "wwwdd..........."},
      {"xxxxx....d.d", kTracking, "xxxxxww........."},
      // More agents than the dialog allows: split as five, the rest freed.
      {"wwwwwww", kTracking, "wwwwd..........."},
  };
  for (const auto& c : cases) {
    Person seven;
    seven.id = 7;
    AgentPool pool = Pool(c.before);
    Redistribute(pool, seven, c.mode);
    EXPECT_EQ(Picture(pool), c.after) << c.before << " mode " << c.mode;
    EXPECT_EQ(seven.activityMode, c.mode);
  }
}

TEST(AgentPool, RedistributeOfAPersonWithoutAgentsChangesNothing) {
  Person seven;
  seven.id = 7;
  // Starts from a mode other than the one asked for, so that a wrongly stored kResearch would
  // show.
  seven.activityMode = kBoth;
  AgentPool pool = Pool("xx.");
  Redistribute(pool, seven, kResearch);
  EXPECT_EQ(Picture(pool), "xx..............");
  EXPECT_EQ(seven.activityMode, kBoth);
}

}  // namespace
}  // namespace morvane
