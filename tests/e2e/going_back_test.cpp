// Going back by keys, as a player who cannot see: wherever the player went from, Escape (or
// the way back a page offers) returns the focus to the target they went from, which is said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/listener.h"

namespace morvane::testing {
namespace {

const std::vector<std::string> kTab = {"key Tab\n"};
const std::string kEnter = "key Enter\n";
const std::string kEscape = "key Escape\n";

class GoingBackTest : public ListeningTest {
 protected:
  bool TabTo(std::string_view label) { return MoveTo(label, kTab); }

  // From the title to the map of the first mission.
  void StartFirstMission() {
    Press("");
    ASSERT_TRUE(TabTo("New mission"));
    Press(kEnter);
    ASSERT_TRUE(TabTo("Mission 1, France"));
    Press(kEnter);
    ASSERT_TRUE(Heard("Map of France"));
  }
};

TEST_F(GoingBackTest, FromTheTitlePagesToTheBandTheyWereOpenedFrom) {
  Press("");
  // Escape leaves the mission files as their first band does.
  ASSERT_TRUE(TabTo("New mission"));
  Press(kEnter);
  ASSERT_TRUE(Heard("Mission files. "));
  Press(kEscape);
  EXPECT_TRUE(Heard("Morvane, title page"));
  EXPECT_TRUE(Heard("New mission")) << ::testing::PrintToString(Last());
  // The guide, closed by Escape.
  ASSERT_TRUE(TabTo("Instructions"));
  Press(kEnter);
  ASSERT_TRUE(Heard("How to play"));
  Press(kEscape);
  EXPECT_TRUE(Heard("Instructions")) << ::testing::PrintToString(Last());
}

TEST_F(GoingBackTest, FromTheDossierTheReaderAndTheArrestToWhereThePlayerWas) {
  StartFirstMission();
  // The second face, its dossier turned to, then Escape: back on that face.
  const std::string first = Last().back();
  Press("key Tab\n");
  const std::string second = Last().back();
  ASSERT_NE(second, first);
  Press(kEnter);
  ASSERT_TRUE(Heard(second + ", "));
  ASSERT_TRUE(TabTo("View dossier"));
  Press(kEnter);
  Press(kEscape);
  EXPECT_EQ(Last().back(), second);

  // The reader and the arrest screen give the focus back to the icon that opened them.
  for (const char* icon : {"Memos, ", "Arrest"}) {
    ASSERT_TRUE(TabTo(icon));
    Press(kEnter);
    Press(kEscape);
    ASSERT_TRUE(Heard("Map of France")) << icon;
    EXPECT_TRUE(Last().back().starts_with(icon)) << Last().back();
  }
}

TEST_F(GoingBackTest, AnOpenListStartsOnItsChoice) {
  StartFirstMission();
  ASSERT_TRUE(TabTo("Arrest"));
  Press(kEnter);
  ASSERT_TRUE(TabTo("Planned by: nothing chosen, list"));
  // The second name chosen, then the list opened again: the focus starts on that name.
  Press(kEnter);
  Press("key Down\n");
  const std::string chosen = Last().back();
  Press(kEnter);
  ASSERT_TRUE(Last().back() == "Planned by: " + chosen + ", list")
      << ::testing::PrintToString(Last());
  Press(kEnter);
  EXPECT_EQ(Last().back(), chosen);
}

}  // namespace
}  // namespace morvane::testing
