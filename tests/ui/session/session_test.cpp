// The session: which phases leave a mission to go on with, the one notice that the game changed
// as every screen answers it, and a mission that decides once.
#include <gtest/gtest.h>

#include "game/agent_pool.h"
#include "platform/win/fresh_frame.h"
#include "tests/e2e/desk_taps.h"
#include "tests/ui/screen_player.h"
#include "ui/arrest/arrest_controls.h"

namespace morvane {
namespace {

using testing::kOpenArrest;
using testing::kOpenMap;
using testing::kOpenMemos;
using testing::kOptions;
using testing::ScreenPlayer;
using testing::Tap;

// The title page's bands, and the mission select's way back.
const std::string kInstructions = Tap(120, 150);
const std::string kNewMission = Tap(120, 170);
const std::string kContinue = Tap(120, 230);
const std::string kBack = Tap(120, 40);

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() : player_(Saves(), (Saves() / "session").string()) {}
  static std::filesystem::path Saves() {
    const auto saves = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "session";
    std::filesystem::create_directories(saves);
    return saves;
  }
  ui::Session& Session() { return player_.App().session; }

  ScreenPlayer player_;
};

TEST_F(SessionTest, TheInstructionsKeepTheMissionUnderWayOnlyOverTheContinuePage) {
  ASSERT_TRUE(player_.Start());
  struct Step {
    const char* what;
    std::string script;
    GamePhase phase;
    bool underWay;
  };
  const Step steps[] = {
      {"the title's instructions", kInstructions, GamePhase::kInstructions, false},
      {"back to the title", Tap(100, 100), GamePhase::kTitle, false},
      {"play", player_.StartMission(0), GamePhase::kPlaying, true},
      {"the continue page", kOptions, GamePhase::kContinue, true},
      {"its instructions", kInstructions, GamePhase::kInstructions, true},
      {"back to the continue page", "key Escape\n", GamePhase::kContinue, true},
      {"play again", kContinue, GamePhase::kPlaying, true},
      {"the mission files from the continue page", kOptions + kNewMission,
       GamePhase::kMissionSelect, false},
      {"back to the title", kBack, GamePhase::kTitle, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(player_.Play(step.script));
    EXPECT_EQ(player_.Game().phase, step.phase);
    EXPECT_EQ(Session().MissionUnderWay(), step.underWay);
  }
}

// Whatever screen shows, the notice repaints all that the change shows (the frame check finds
// no stale pixel) and draws nothing from the random table: the arrest screen, which draws a lead
// at every paint, is not repainted by it.
TEST_F(SessionTest, TheNoticeRepaintsWhatChangedAndDrawsNoRandomNumber) {
  ASSERT_TRUE(player_.Start());
  ASSERT_TRUE(player_.Play(player_.StartMission(0)));
  const win::FrameCheck check = player_.App().FrameCheck();
  struct Case {
    const char* shown;
    std::string open;
  };
  const Case cases[] = {{"reader", kOpenMemos}, {"arrest screen", kOpenArrest}, {"map", kOpenMap}};
  std::int32_t person = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ASSERT_TRUE(player_.Play(c.open));
    // Every item read (the trays empty) and a free agent put to dig on someone: the desk and
    // the map's strip show it only once they repaint.
    GameState& game = player_.Game();
    for (Event& event : game.log.events) event.read = 1;
    AssignDiggers(game.agents, game.PersonAt(person++), 1);
    const std::int32_t cursor = game.random.cursor;
    Session().GameChanged();
    win::RunPendingPaints(player_.System());
    EXPECT_EQ(game.random.cursor, cursor);
    EXPECT_FALSE(win::CheckFrame(player_.System(), check));
  }
}

TEST_F(SessionTest, AMissionOverTakesNoArrest) {
  ASSERT_TRUE(player_.Start());
  ASSERT_TRUE(player_.Play(player_.StartMission(0) + kOpenArrest));
  GameState& game = player_.Game();
  game.phase = GamePhase::kMissionOver;
  const std::size_t events = game.log.events.size();
  win::SendMessage(
      Session().At(ui::ScreenId::kArrest).Window(),
      {.kind = win::MessageKind::kCommand, .id = ui::kArrestButtonId, .code = win::kClicked});
  EXPECT_EQ(game.log.events.size(), events);
  EXPECT_FALSE(win::IsWindowVisible(Session().At(ui::ScreenId::kReader).Window()));
}

}  // namespace
}  // namespace morvane
