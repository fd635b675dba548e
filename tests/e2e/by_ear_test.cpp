// A mission played by ear: the player sees nothing but what the game says (its `say` lines),
// moves with Tab, acts with Enter and goes back with Escape, choosing each key from what was
// heard. From the title to a saved mission with an agent placed, a day taken and a memo heard.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/utf.h"
#include "game/world.h"
#include "save/saved_mission.h"
#include "tests/e2e/desk_fixture.h"

namespace morvane::testing {
namespace {

constexpr int kMostTabs = 60;

class ByEarTest : public E2eTest {
 protected:
  // Presses one more key after those pressed so far (the game starts afresh and hears them
  // all again) and answers what was said after it.
  const std::vector<std::string>& Press(const std::string& line) {
    const RunResult run = Run(script_ + line, MORVANE_TEST_DATA_DIR, "--speech");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> said = Said(run);
    // The same keys, the same words: what was heard before comes again first.
    EXPECT_TRUE(said.size() >= all_.size() && std::equal(all_.begin(), all_.end(), said.begin()))
        << script_ + line;
    last_.assign(said.begin() + static_cast<std::ptrdiff_t>(std::min(all_.size(), said.size())),
                 said.end());
    all_ = std::move(said);
    script_ += line;
    return last_;
  }

  // Whether something said after the last key begins with `words`.
  bool Heard(std::string_view words) const {
    return std::ranges::any_of(last_, [&](const std::string& s) { return s.starts_with(words); });
  }
  bool HeardSomewhere(std::string_view words) const {
    return std::ranges::any_of(
        last_, [&](const std::string& s) { return s.find(words) != std::string::npos; });
  }

  // Tab until a label that begins with `label` is said; false when it never is.
  bool TabTo(std::string_view label) {
    if (Heard(label)) return true;
    for (int i = 0; i < kMostTabs; ++i) {
      Press("key Tab\n");
      if (Heard(label)) return true;
    }
    ADD_FAILURE() << "never heard " << label << " in:\n" << script_;
    return false;
  }

  // Tab until something is said that none of `known` begins.
  std::string TabToOther(const std::vector<std::string>& known) {
    for (int i = 0; i < kMostTabs; ++i) {
      Press("key Tab\n");
      for (const std::string& s : last_) {
        if (std::ranges::none_of(known, [&](const std::string& k) { return s.starts_with(k); }))
          return s;
      }
    }
    ADD_FAILURE() << "nothing else said in:\n" << script_;
    return {};
  }

  const std::string& Script() const { return script_; }
  const std::vector<std::string>& Last() const { return last_; }

 private:
  std::string script_;
  std::vector<std::string> all_;
  std::vector<std::string> last_;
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
  const std::vector<std::string> desk = {"globe",         "agent",   "memo tray",
                                         "dispatch tray", "new day", "options"};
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
  ASSERT_TRUE(TabTo("new day"));
  Press("key Enter\n");
  const std::string day2 = Utf16ToUtf8(DateText(0, 2).View());
  ASSERT_TRUE(Heard(day2 + ". Memos")) << ::testing::PrintToString(Last());
  ASSERT_TRUE(TabTo("memo tray"));
  Press("key Enter\n");
  ASSERT_TRUE(Heard("Memos. "));
  const std::string memo = Last().front();
  Press("key Escape\n");
  ASSERT_TRUE(Heard("Map of France"));

  // Saved from the continue page, under the name the game proposes.
  ASSERT_TRUE(TabTo("options"));
  Press("key Enter\n");
  ASSERT_TRUE(Heard("Morvane, continue page"));
  ASSERT_TRUE(TabTo("Save"));
  Press("key Enter\n");
  Press("text by-ear\nkey Enter\n");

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

}  // namespace
}  // namespace morvane::testing
