// Whole missions played without a pointer: once with the keyboard alone, once with the pad
// alone. Each finds its way by what the game says, from the title through an agent placed, two
// days, a memo read and the arrest of four names to the verdict's news, back to the title, and
// saves the finished mission under the name the game proposes.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/utf.h"
#include "game/agent_pool.h"
#include "game/world.h"
#include "save/saved_mission.h"
#include "tests/e2e/desk_fixture.h"
#include "tests/e2e/listener.h"

namespace morvane::testing {
namespace {

// What one way of playing presses for each thing a player does.
struct Controls {
  const char* name;
  std::string act;                 // activates the focused target
  std::string tick;                // activates it too, another way where there is one
  std::string back;                // goes back
  std::vector<std::string> moves;  // move the focus over a screen
  std::string up;                  // moves it up
  std::vector<std::string> desk;   // step through the desk icons, onwards then back
  std::string options;             // leaves the desk for the title pages
  std::string foreign;             // what this way of playing never writes
};

const Controls kKeys{"keys",
                     "key Enter\n",
                     "key Space\n",
                     "key Escape\n",
                     {"key Down\n", "key Right\n", "key Up\n", "key Left\n", "key Tab\n"},
                     "key Up\n",
                     {"key PageDown\n", "key PageUp\n"},
                     {},
                     "pad "};
const Controls kPad{"pad",
                    "pad a\n",
                    "pad a\n",
                    "pad b\n",
                    {"pad dpdown\n", "pad dpright\n", "pad dpup\n", "pad dpleft\n"},
                    "pad dpup\n",
                    {"pad rightshoulder\n", "pad leftshoulder\n"},
                    "pad start\n",
                    "key "};

void PrintTo(const Controls& c, std::ostream* out) {
  *out << c.name;
}

class KeysAndPadTest : public ListeningTest, public ::testing::WithParamInterface<Controls> {};

TEST_P(KeysAndPadTest, AWholeMissionFromTheTitleToTheVerdictAndASave) {
  const Controls& c = GetParam();
  Press("");
  ASSERT_TRUE(Heard("Morvane, title page"));
  ASSERT_TRUE(MoveTo("New mission", c.moves));
  Press(c.act);
  ASSERT_TRUE(MoveTo("Mission 1, France", c.moves));
  Press(c.tick);
  ASSERT_TRUE(Heard("Map of France"));

  // The focus stands on the first face: its dialog, one more agent, set to both.
  const std::string person = Last().back();
  Press(c.act);
  ASSERT_TRUE(Heard(person + ", "));
  ASSERT_TRUE(MoveTo("More agents", c.moves));
  Press(c.act);
  ASSERT_TRUE(HeardSomewhere(": 1 watching, 1 digging."));
  ASSERT_TRUE(MoveTo("Both", c.moves));
  Press(c.tick);
  Press(c.back);
  ASSERT_TRUE(Heard(person));

  // Two days, then the first memo read and the reader left.
  ASSERT_TRUE(MoveTo("Next day", c.desk));
  Press(c.act);
  Press(c.act);
  ASSERT_TRUE(Heard(Utf16ToUtf8(DateText(0, 3).View()) + ". "));
  ASSERT_TRUE(MoveTo("Memos, ", c.desk));
  Press(c.act);
  ASSERT_TRUE(Heard("Memos. "));
  Press(c.back);
  ASSERT_TRUE(Heard("Map of France"));

  // The arrest of the first name of every list; the lists drop and fold by the same keys.
  ASSERT_TRUE(MoveTo("Arrest", c.desk));
  Press(c.act);
  ASSERT_TRUE(Heard("WARRANT"));
  for (const std::string role : {"Planned by: ", "Financied by: ", "Supplied by: ", "Attacker: "}) {
    ASSERT_TRUE(MoveTo(role + "nothing chosen, list", c.moves)) << role;
    Press(c.act);
    Press(c.act);
    // The list folds away: the focus is back on it, which says its name and choice last.
    ASSERT_FALSE(Last().empty());
    const std::string& back = Last().back();
    ASSERT_TRUE(back.starts_with(role) && back.ends_with(", list") &&
                back.find("nothing chosen") == std::string::npos)
        << back;
  }
  // The order's button stands at the top, over the lists.
  ASSERT_TRUE(PressUntil("Arrest", c.up));
  Press(c.act);
  // The reader opens on what is unread of the memos, the front page of the verdict last.
  ASSERT_TRUE(Heard("Memos. "));
  for (int item = 0; item < 40 && !HeardSomewhere("CASE CLOSED"); ++item) Press(c.act);
  ASSERT_TRUE(HeardSomewhere("CASE CLOSED"));
  EXPECT_TRUE(std::ranges::any_of(All(), [](const std::string& s) {
    return s.find("BOMB BLAST") != std::string::npos || s.find("CELL SMASHED") != std::string::npos;
  }));

  // Off the desk to the title, and the finished mission saved under the proposed name.
  if (c.options.empty()) {
    ASSERT_TRUE(MoveTo("Options", c.desk));
    Press(c.act);
  } else {
    Press(c.options);
  }
  ASSERT_TRUE(Heard("Morvane, title page"));
  ASSERT_TRUE(MoveTo("Save", c.moves));
  Press(c.act);
  ASSERT_TRUE(Heard("Name: Mission 1"));
  Press(c.act);

  EXPECT_EQ(Script().find("tap "), std::string::npos);
  EXPECT_EQ(Script().find(c.foreign), std::string::npos);
  std::vector<std::filesystem::path> saved;
  // The mission records lie beside the saved missions.
  for (const auto& entry : std::filesystem::directory_iterator(Saves())) {
    if (entry.path().extension() == ".VQM") saved.push_back(entry.path());
  }
  ASSERT_EQ(saved.size(), 1u);
  auto game = StartUpGame();
  ASSERT_TRUE(LoadMissionText(*game, SavedFile(saved.front().filename().string())));
  EXPECT_EQ(game->day, 3);
  EXPECT_EQ(CountFreeAgents(game->agents), kAgentCount - 4);
  EXPECT_TRUE(
      std::ranges::any_of(game->log.events, [](const Event& e) { return e.kind == kNewsPicture; }));
}

INSTANTIATE_TEST_SUITE_P(Ways, KeysAndPadTest, ::testing::Values(kKeys, kPad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane::testing
