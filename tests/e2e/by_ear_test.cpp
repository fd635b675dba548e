// A mission played by ear: the player sees nothing but what the game says (its `say` lines),
// moves with Tab, acts with Enter and goes back with Escape, choosing each key from what was
// heard. From the title to a saved mission with an agent placed, a day taken and a memo heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "base/utf.h"
#include "game/world.h"
#include "save/saved_mission.h"
#include "tests/e2e/desk_fixture.h"
#include "tests/e2e/listener.h"

namespace morvane::testing {
namespace {

// Only Tab moves the focus: it steps through every target in reading order, round again.
const std::vector<std::string> kTab = {"key Tab\n"};

class ByEarTest : public ListeningTest {
 protected:
  bool TabTo(std::string_view label) { return MoveTo(label, kTab); }

  // Tab until something is said that none of `known` begins.
  std::string TabToOther(const std::vector<std::string>& known) {
    for (int i = 0; i < 40; ++i) {
      Press("key Tab\n");
      for (const std::string& s : Last()) {
        if (std::ranges::none_of(known, [&](const std::string& k) { return s.starts_with(k); }))
          return s;
      }
    }
    ADD_FAILURE() << "nothing else said in:\n" << Script();
    return {};
  }
};

TEST_F(ByEarTest, FromTheTitleToASavedMissionWithAnAgentADayAndAMemoHeard) {
  // The title says what it is, then the band the focus stands on.
  Press("");
  ASSERT_TRUE(Heard("Morvane, title page"));
  ASSERT_TRUE(TabTo("New mission"));
  Press("key Enter\n");
  ASSERT_TRUE(Heard("Mission files. Mission 1, France"));
  ASSERT_TRUE(TabTo("Mission 1, France"));
  Press("key Enter\n");
  ASSERT_TRUE(Heard("Map of France"));

  // A face: the first label heard that is no desk icon's.
  const std::vector<std::string> desk = {"Map",      "Arrest",   "Memos",
                                         "Dispatch", "Next day", "Options"};
  const std::string person = TabToOther(desk);
  ASSERT_FALSE(person.empty());
  Press("key Enter\n");
  ASSERT_TRUE(Heard(person + ", "));
  ASSERT_TRUE(HeardSomewhere(" 0 digging."));
  ASSERT_TRUE(TabTo("More agents"));
  Press("key Enter\n");
  ASSERT_TRUE(HeardSomewhere(" 1 digging."));
  Press("key Escape\n");

  // A new day, and what came in with it.
  ASSERT_TRUE(TabTo("Next day"));
  Press("key Enter\n");
  const std::string day2 = Utf16ToUtf8(DateText(0, 2).View());
  ASSERT_TRUE(Heard(day2 + ". Memos")) << ::testing::PrintToString(Last());
  ASSERT_TRUE(TabTo("Memos, "));
  Press("key Enter\n");
  ASSERT_TRUE(Heard("Memos. "));
  const std::string memo = Last().front();
  Press("key Escape\n");
  ASSERT_TRUE(Heard("Map of France"));

  // Saved from the continue page, under the name the game proposes.
  ASSERT_TRUE(TabTo("Options"));
  Press("key Enter\n");
  ASSERT_TRUE(Heard("Morvane, continue page"));
  ASSERT_TRUE(TabTo("Save"));
  Press("key Enter\n");
  Press("text by-ear\nkey Enter\n");
  EXPECT_TRUE(Heard("Saved as by-ear.")) << ::testing::PrintToString(Last());

  // Nothing but keys were pressed, and the mission saved holds what was done.
  EXPECT_EQ(Script().find("tap "), std::string::npos);
  const std::string saved = SavedFile("by-ear.VQM");
  ASSERT_FALSE(saved.empty());
  auto game = StartUpGame();
  ASSERT_TRUE(LoadMissionText(*game, saved));
  EXPECT_EQ(game->day, 2);
  // The first mission starts with three watchers placed; the new agent is a fourth.
  EXPECT_EQ(CountFreeAgents(game->agents), kAgentCount - 4);
  EXPECT_FALSE(memo.empty());
}

// The file dialogs and the notices say what they show: a load that failed is heard with why.
TEST_F(ByEarTest, AFailedLoadIsHeardWithWhy) {
  std::ofstream(Saves() / "broken.VQM") << "not a mission\n";
  Press("");
  ASSERT_TRUE(TabTo("Load"));
  Press("key Enter\n");
  ASSERT_TRUE(Heard("Open"));
  ASSERT_TRUE(HeardSomewhere("Name: "));
  Press("text broken\nkey Enter\n");
  EXPECT_TRUE(HeardSomewhere("This file is not a saved mission"))
      << ::testing::PrintToString(Last());
  EXPECT_EQ(Last().back(), "OK");
}

// What changes is said once, as it changes, and no more: a page of the guide, the next
// mission's card, a count of agents, a new role description; and what shows only for a moment
// is said too.
TEST_F(ByEarTest, EachThingIsSaidOnceAsItChanges) {
  Press("");
  ASSERT_TRUE(TabTo("Instructions"));
  Press("key Enter\n");
  ASSERT_TRUE(HeardSomewhere(". Page 1 of 12. Your desk. You run the counter-terrorism desk."));
  Press("key PageDown\n");
  EXPECT_EQ(Last().size(), 1u) << ::testing::PrintToString(Last());
  EXPECT_TRUE(Heard("Page 2 of 12. Choosing a mission. ")) << ::testing::PrintToString(Last());
  Press("key Escape\n");

  // The mission files say the card once; the card's target names it and what it does.
  ASSERT_TRUE(TabTo("New mission"));
  Press("key Enter\n");
  ASSERT_TRUE(Heard("Mission files. Mission 1, France, day one "));
  ASSERT_TRUE(TabTo("Mission 1, France"));
  EXPECT_EQ(Last(), std::vector<std::string>{"Mission 1, France, take the case"});
  ASSERT_TRUE(TabTo("Next mission"));
  Press("key Enter\n");
  EXPECT_TRUE(Heard("Mission 2, Belgium, day one ")) << ::testing::PrintToString(Last());
  EXPECT_FALSE(HeardSomewhere("Mission files")) << ::testing::PrintToString(Last());
  ASSERT_TRUE(TabTo("Mission 2, Belgium, take the case"));
  Press("key Enter\n");
  ASSERT_TRUE(Heard("Map of Belgium"));

  // One agent more: the counts, not the whole map nor the whole file again.
  const std::string person = Last().back();
  Press("key Enter\n");
  ASSERT_TRUE(TabTo("More agents"));
  Press("key Enter\n");
  EXPECT_TRUE(HeardSomewhere(" surveillance: ")) << ::testing::PrintToString(Last());
  EXPECT_TRUE(HeardSomewhere(" free agents.")) << ::testing::PrintToString(Last());
  EXPECT_FALSE(HeardSomewhere("Map of") || HeardSomewhere(person))
      << ::testing::PrintToString(Last());
  // The dossier's end is said.
  ASSERT_TRUE(TabTo("View dossier"));
  Press("key Enter\n");
  ASSERT_TRUE(TabTo("Next"));
  for (int i = 0; i < 10 && !Heard("No later entry."); ++i) Press("key Enter\n");
  EXPECT_TRUE(Heard("No later entry."));
  Press("key Escape\n");

  // The warrant says the role description drawn, and the one drawn anew after a name is chosen.
  ASSERT_TRUE(TabTo("Arrest"));
  Press("key Enter\n");
  ASSERT_TRUE(HeardSomewhere("Then Arrest. Planner: "));
  ASSERT_TRUE(TabTo("Planned by: nothing chosen, list"));
  Press("key Enter\n");
  Press("key Enter\n");
  EXPECT_TRUE(Heard("Planner: ")) << ::testing::PrintToString(Last());
  EXPECT_TRUE(Last().back().starts_with("Planned by: ")) << Last().back();
}

}  // namespace
}  // namespace morvane::testing
