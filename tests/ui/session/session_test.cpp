// The session: which phases leave a mission to go on with, the one notice that the game changed
// as every screen answers it, and a mission that decides once.
#include <gtest/gtest.h>

#include "game/agent_pool.h"
#include "platform/win/fresh_frame.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/taps.h"
#include "tests/ui/screen_player.h"
#include "ui/arrest/arrest_controls.h"

namespace morvane {
namespace {

using testing::kCloseInstructions;
using testing::kFilesBack;
using testing::kOpenArrest;
using testing::kOpenMap;
using testing::kOpenMemos;
using testing::kOptions;
using testing::kTitleContinue;
using testing::kTitleInstructions;
using testing::kTitleNewMission;
using testing::ScreenPlayer;
using testing::StartFromTitle;

class SessionTest : public ::testing::Test {
 protected:
  SessionTest()
      : saves_(testing::ScratchFolder("session")), player_(saves_, (saves_ / "session").string()) {}
  ui::Session& Session() { return player_.App().session; }

  std::filesystem::path saves_;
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
      {"the title's instructions", kTitleInstructions, GamePhase::kInstructions, false},
      {"back to the title", kCloseInstructions, GamePhase::kTitle, false},
      {"play", StartFromTitle(0), GamePhase::kPlaying, true},
      {"the continue page", kOptions, GamePhase::kContinue, true},
      {"its instructions", kTitleInstructions, GamePhase::kInstructions, true},
      {"back to the continue page", "key Escape\n", GamePhase::kContinue, true},
      {"play again", kTitleContinue, GamePhase::kPlaying, true},
      {"the mission files from the continue page", kOptions + kTitleNewMission,
       GamePhase::kMissionSelect, false},
      {"back to the title", kFilesBack, GamePhase::kTitle, false},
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
  ASSERT_TRUE(player_.Play(StartFromTitle(0)));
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
  ASSERT_TRUE(player_.Play(StartFromTitle(0) + kOpenArrest));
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
