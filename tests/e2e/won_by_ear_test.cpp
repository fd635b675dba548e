// A mission won by ear, once with the keyboard alone and once with the pad alone: the player sees
// nothing but what the game says. The first time through, the first mission is lost to the attack,
// and its memo names the cell; the second time, the player follows the dispatches' contacts, puts
// watchers on each member of the cell as the watchers already placed bring them into sight, names
// the four on the warrant, and hears the plot foiled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/listener.h"

namespace morvane::testing {
namespace {

// What one way of playing presses.
struct Way {
  const char* name;
  std::vector<std::string> moves;  // move the focus over a screen
  std::string desk;                // steps through the desk icons
  std::string act;
  std::string back;
  std::string up;
  std::string down;
  std::string foreign;  // what this way of playing never writes
};
const Way kKeys{"keys",         {"key Tab\n"}, "key PageDown\n", "key Enter\n",
                "key Escape\n", "key Up\n",    "key Down\n",     "pad "};
const Way kPad{"pad",
               {"pad dpdown\n", "pad dpright\n", "pad dpup\n", "pad dpleft\n"},
               "pad rightshoulder\n",
               "pad a\n",
               "pad b\n",
               "pad dpup\n",
               "pad dpdown\n",
               "key "};

void PrintTo(const Way& way, std::ostream* out) {
  *out << way.name;
}

constexpr int kMostDays = 45;
constexpr int kMostPresses = 60;

// The cell as the lists of the warrant name the roles, planner first.
struct Member {
  std::string list;
  std::string name;
};

class WonByEarTest : public ListeningTest, public ::testing::WithParamInterface<Way> {
 protected:
  const Way& W() const { return GetParam(); }

  // Explores the screen with the moves until the focus stands on what `label` begins (the
  // last thing said) or a round of every move brings nothing new: each move is kept while it
  // brings something new, then the next is taken. Every label met is noted.
  bool Explore(std::string_view label, std::set<std::string>& met) {
    auto there = [&] {
      return !label.empty() && !Last().empty() && Last().back().starts_with(label);
    };
    const std::size_t n = W().moves.size();
    std::size_t move = 0;
    for (std::size_t fruitless = 0, i = 0; fruitless < n && i < kMostPresses; ++i) {
      if (there()) return true;
      Press(W().moves[move]);
      if (!Last().empty() && met.insert(Last().back()).second) {
        fruitless = 0;
      } else {
        ++fruitless;
        move = (move + 1) % n;
      }
    }
    return there();
  }
  bool FocusOn(std::string_view label) {
    std::set<std::string> met;
    if (Explore(label, met)) return true;
    ADD_FAILURE() << "the focus never came to " << label << " in:\n" << Script();
    return false;
  }
  bool OnDesk(std::string_view icon) {
    for (int i = 0; i < 8; ++i) {
      if (!Last().empty() && Last().back().starts_with(icon)) return true;
      Press(W().desk);
    }
    ADD_FAILURE() << "no desk icon " << icon;
    return false;
  }

  void TakeTheFirstCase() {
    ASSERT_TRUE(FocusOn("New mission"));
    Press(W().act);
    ASSERT_TRUE(FocusOn("Mission 1, France, take the case"));
    Press(W().act);
    ASSERT_TRUE(Heard("Map of France"));
  }

  // Reads on in the reader until something said holds `words`.
  bool ReadUntil(std::string_view words) {
    for (int i = 0; i < 40 && !HeardSomewhere(words); ++i) Press(W().act);
    return HeardSomewhere(words);
  }

  // Gives a face one watcher more: its file opened, an agent added, Tracking ticked, closed.
  void Watch(const std::string& name) {
    ASSERT_TRUE(FocusOn(name));
    Press(W().act);
    ASSERT_TRUE(Heard(name + ", "));
    ASSERT_TRUE(FocusOn("More agents"));
    Press(W().act);
    // Tracking heads the activities, above Both.
    ASSERT_TRUE(FocusOn("Both"));
    ASSERT_TRUE(PressUntil("Tracking", W().up));
    Press(W().act);
    Press(W().back);
  }
};

TEST_P(WonByEarTest, TheCellNamedByTheLostMissionIsFollowedAndArrested) {
  Press("");
  ASSERT_TRUE(Heard("Morvane, title page"));
  TakeTheFirstCase();

  // Days pass with nothing done until the attack opens the memos; its memo names the four.
  ASSERT_TRUE(OnDesk("Next day"));
  for (int day = 0; day < kMostDays && !HeardSomewhere("Memos. "); ++day) Press(W().act);
  ASSERT_TRUE(ReadUntil("BOMB BLAST"));
  ASSERT_TRUE(ReadUntil("The terrorist attack on "));
  const auto memo = std::ranges::find_if(
      Last(), [](const std::string& s) { return s.find("The terrorist attack on ") != s.npos; });
  std::smatch named;
  const std::regex cell(
      "planned by (.+) and financied by (.+)\\.  (.+) handled supplying weapons to the terrorist "
      "attacker who has been identified as (.+)\\.");
  ASSERT_TRUE(std::regex_search(*memo, named, cell)) << *memo;
  const std::array<Member, 4> members = {{{"Planned by: ", named[1]},
                                          {"Financied by: ", named[2]},
                                          {"Supplied by: ", named[3]},
                                          {"Attacker: ", named[4]}}};
  ASSERT_TRUE(ReadUntil("CASE CLOSED"));

  // The same case again, from the title.
  ASSERT_TRUE(OnDesk("Options"));
  Press(W().act);
  ASSERT_TRUE(Heard("Morvane, title page"));
  TakeTheFirstCase();

  // Whenever the count of persons in sight changes, the map is looked over: a member of the
  // cell the watchers saw is watched from then on.
  std::set<std::string> watched;
  bool look = true;
  for (int day = 0; day < kMostDays && watched.size() < members.size(); ++day) {
    if (look) {
      std::set<std::string> around;
      Explore("", around);
      for (const Member& m : members) {
        if (watched.contains(m.name) || !around.contains(m.name)) continue;
        Watch(m.name);
        if (HasFatalFailure()) return;
        watched.insert(m.name);
      }
    }
    if (watched.size() == members.size()) break;
    ASSERT_TRUE(OnDesk("Next day"));
    Press(W().act);
    ASSERT_FALSE(HeardSomewhere("Memos. ")) << "the cell struck first in:\n" << Script();
    look = HeardSomewhere(" in sight, ");
  }
  ASSERT_EQ(watched.size(), members.size());

  // The warrant: each list opened on its first name and walked down to the member's.
  ASSERT_TRUE(OnDesk("Arrest"));
  Press(W().act);
  ASSERT_TRUE(Heard("WARRANT"));
  for (const Member& m : members) {
    ASSERT_TRUE(FocusOn(m.list + "nothing chosen, list"));
    Press(W().act);
    ASSERT_TRUE(PressUntil(m.name, W().down));
    Press(W().act);
    ASSERT_EQ(Last().back(), m.list + m.name + ", list");
  }
  ASSERT_TRUE(PressUntil("Arrest", W().up));
  Press(W().act);
  ASSERT_TRUE(ReadUntil("CELL SMASHED"));
  EXPECT_TRUE(ReadUntil("The terrorist plot has been foiled."));
  EXPECT_EQ(Script().find("tap "), std::string::npos);
  EXPECT_EQ(Script().find(W().foreign), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Ways, WonByEarTest, ::testing::Values(kKeys, kPad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane::testing
