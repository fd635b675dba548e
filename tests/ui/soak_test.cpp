// Plays every mission with seeded random input through the real screens and window system,
// checking after every step what must always hold, that the screen is what a fresh paint
// shows, and that every saved game loads back to the same file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/sound/recording_sound_player.h"
#include "platform/win/window_system.h"
#include "save/saved_mission.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/taps.h"
#include "ui/reader/reader_screen.h"
#include "ui/shell/app.h"
#include "ui/shell/start_up.h"

namespace morvane {
namespace {

constexpr int kStepsPerMission = 90;

// One Soak is one run of the program: its own window system, sound player and App over the shared
// saves folder. Start comes first, because it sets the frame check that Step hands to the headless
// runner.
class Soak {
 public:
  Soak(std::uint32_t seed, const std::filesystem::path& saves)
      : random_(seed),
        saves_(saves),
        app_(system_, sound_, DataFolder(MORVANE_TEST_DATA_DIR), saves) {}

  bool Start(std::ostream& errors) {
    check_ = app_.FrameCheck();
    return ui::StartGame(app_, errors);
  }

  // Runs one step of script; false when the program has ended.
  bool Step(const std::string& script) {
    std::ostringstream errors;
    int status = headless::RunHeadless(system_, script, "soak", errors, &check_);
    EXPECT_EQ(status, 0) << script << errors.str();
    Check(script);
    return !system_.quitCode;
  }

  // Goes through Step, so the freshly started mission is checked before the first random step.
  void StartMission(int mission) {
    Step(testing::StartFromTitle(mission));
    EXPECT_EQ(app_.game.missionIndex, mission);
  }

  // A random step, weighted towards what a player does.
  std::string RandomStep() {
    // Gives 0 to n - 1, so n must be at least 1. The draws come from the seeded generator, so one
    // build repeats the same choices for the same seed and game state.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); };
    GamePhase phase = app_.game.phase;
    if (phase != GamePhase::kPlaying && phase != GamePhase::kMissionOver) {
      switch (pick(6)) {
        case 0:
          return testing::kTitleSave + "dialog soak.VQM\n";
        case 1:
          return testing::LoadFromTitle("soak.VQM");
        case 2:
          return testing::kTitleContinue;
        default: {
          int y = pick(320);
          // Moves 241 to 259 up to 230, as a tap on Exit would end the run early; 250 becomes 230.
          // The edges 240 and 260 may stay, as a tap there does nothing on the title.
          if (y > 240 && y < 260) y = 230;  // never the Exit band
          return testing::Tap(pick(240), y);
        }
      }
    }
    const Locations& places = app_.game.locations;
    // Out of ten draws two give a new day and two a tap anywhere on the upper 240 rows; the other
    // six steps get one each.
    switch (pick(10)) {
      case 0:
      case 1:
        return testing::kNewDay;
      case 2:
        return testing::kOpenMemos + testing::kReaderTap + testing::kReaderTap;
      case 3:
        return testing::kOpenDispatches + testing::kReaderTap + testing::kReaderTap;
      case 4:
        return testing::kOpenArrest + testing::Tap(80 + pick(150), 30 + pick(100)) +
               testing::Tap(80 + pick(150), pick(240));
      case 5: {
        const Location& l = places[pick(kLocationCount)];
        // The first tap lands up to 84 right of and 43 below the location's corner, held within 0
        // to 239: x 200 with a draw of 84 gives 239, not 284.
        return testing::Tap(std::clamp(l.x + pick(85), 0, 239),
                            std::clamp(l.y + pick(44), 0, 239)) +
               testing::Tap(48 + pick(150), 48 + pick(150)) +
               testing::Tap(48 + pick(150), 48 + pick(150));
      }
      case 6:
        return testing::kOptions;
      case 7:
        return testing::Tap(pick(240), 240 + pick(80));
      default:
        return testing::Tap(pick(240), pick(240));
    }
  }

 private:
  // A failed ASSERT leaves only this function, so the test's loop asks for fatal failures itself
  // before it goes on.
  void Check(const std::string& step) {
    const GameState& game = app_.game;
    SCOPED_TRACE(step);
    int planners = 0, financiers = 0, suppliers = 0, attackers = 0;
    for (std::int32_t i = 0; i < kPersonCount; ++i) {
      ASSERT_TRUE(game.persons[i]);
      EXPECT_EQ(game.persons[i]->id, i);
      const Person* p = game.persons[i].get();
      planners += dynamic_cast<const Planner*>(p) != nullptr;
      financiers += dynamic_cast<const Financier*>(p) != nullptr;
      suppliers += dynamic_cast<const Supplier*>(p) != nullptr;
      attackers += dynamic_cast<const Attacker*>(p) != nullptr;
    }
    EXPECT_EQ(planners + financiers + suppliers + attackers, 4);
    // The product is 1 only if each kind occurs exactly once; counts of 2, 1, 1 and 0 also add up
    // to 4 but multiply to 0.
    EXPECT_EQ(planners * financiers * suppliers * attackers, 1);
    for (const Agent& agent : game.agents) {
      EXPECT_TRUE(agent.state >= kFree && agent.state <= kDigger);
      EXPECT_TRUE(agent.person >= 0 && agent.person < kPersonCount);
    }
    EXPECT_LE(game.log.events.size(), EventLog::kCapacity);
    auto phase = static_cast<std::int32_t>(game.phase);
    EXPECT_TRUE(phase >= 0 && phase <= 5);
    // An item on show is an index into the log's events, so it must stay below their count even
    // after the log has changed.
    if (auto item = static_cast<ui::ReaderScreen&>(app_.session.At(ui::ScreenId::kReader)).Item()) {
      EXPECT_LT(*item, game.log.events.size());
    }
    // Recognises a save by its script text: a line ending in 210, then a dialog answer. Keep this
    // in step with the script that saves, or the round trip goes unchecked.
    if (step.find("210\ndialog") != std::string::npos) CheckSaveLoadsBack();
  }

  void CheckSaveLoadsBack() {
    std::ifstream in(saves_ / "soak.VQM", std::ios::binary);
    std::string saved((std::istreambuf_iterator<char>(in)), {});
    // A file that could not be opened also reads as empty, so this catches a save that was never
    // written.
    ASSERT_FALSE(saved.empty());
    GameState copy;
    copy.data = app_.game.data;
    copy.random = app_.game.random;
    copy.templates = app_.game.templates;
    ASSERT_TRUE(LoadMissionText(copy, saved));
    EXPECT_EQ(SavedMissionText(copy), saved);
  }

  std::mt19937 random_;
  std::filesystem::path saves_;
  // Declared before app_, which is built on system_ and sound_ and must be destroyed before them.
  win::WindowSystem system_;
  sound::RecordingSoundPlayer sound_;
  ui::App app_;
  win::FrameCheck check_;  // every frame must be what a fresh paint shows
};

TEST(Soak, RandomPlayOfEveryMissionKeepsTheGameSound) {
  const std::filesystem::path saves = testing::ScratchFolder("soak");
  for (int mission = 0; mission < kMissionCount; ++mission) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    // Each mission from the title: the one before is kept in the resume slot.
    std::filesystem::remove(saves / "resume.VQM");
    // Mission 3 plays from seed 1003. Only the resume slot is removed between missions, so a load
    // can open the soak.VQM an earlier mission saved.
    Soak soak(1000 + mission, saves);
    std::ostringstream errors;
    ASSERT_TRUE(soak.Start(errors)) << errors.str();
    soak.StartMission(mission);
    for (int step = 0; step < kStepsPerMission; ++step) {
      // A step that ends the program ends only this mission's play. Other failed expectations let
      // the steps run on, and the check after the loop then stops the test before the next
      // mission.
      if (!soak.Step(soak.RandomStep()) || ::testing::Test::HasFatalFailure()) break;
    }
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace morvane
