// What a new player meets around the rules: the end of a mission, taps after the suspect
// dialog closes, saves and loads that fail or would replace a file, the resume slot, and the
// keys and wheel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/utf.h"
#include "game/daily_routine.h"
#include "tests/e2e/desk_fixture.h"

namespace morvane::testing {
namespace {

using Strings = std::vector<std::string>;

using testing::Same;
bool Same(const gfx::Bitmap& a, const gfx::Bitmap& b, const gfx::Rect& r) {
  return PixelsIn(a, r) == PixelsIn(b, r);
}

using PlayerTest = DeskTest;

// The first mission after `days` days, as saved.
std::unique_ptr<GameState> AfterDays(int days) {
  auto game = FirstMission();
  for (int d = 0; d < days; ++d) DayStep(*game);
  return game;
}

// The days after which the loaded first mission ends on the next new day.
int DaysBeforeTheEnd() {
  for (int days = 0; days < 400; ++days) {
    auto loaded = Loaded(*AfterDays(days));
    if (DayStep(*loaded)) return days;
  }
  ADD_FAILURE() << "the mission never ends";
  return 0;
}

TEST_F(PlayerTest, TheMapOfAFinishedMissionIsStampedTakesNoTapsAndOptionsStandsOut) {
  auto state = AfterDays(DaysBeforeTheEnd());
  const std::vector<MapCell> cells = MapCells(*Loaded(*state));
  ASSERT_FALSE(cells.empty());
  // The news is read to its end; the taps that follow land on the map.
  std::string script = std::string(kNewDay) + "shot news.png\n";
  for (int i = 0; i < 30; ++i) script += kReaderTap;
  script += "shot over.png\n" + TapPerson(*state, cells.front().person) + "shot tapped.png\n";
  auto run = RunFrom(*state, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const std::string& sound : Sounds(run)) EXPECT_NE(sound, "open_profile.wav");

  const gfx::Bitmap over = Shot("over.png");
  EXPECT_TRUE(Same(over, Shot("tapped.png")));
  // The country's map in a corner, the stamp's double frame across the middle.
  const auto map = DataBitmap(Utf16ToUtf8(kCountries[Loaded(*state)->countryIndex].map));
  EXPECT_TRUE(ShowsPicture(over, {0, 0}, map, {0, 0, 18, 88}));
  EXPECT_EQ(over.At(18, 100), gfx::kBlack);
  EXPECT_EQ(over.At(20, 100), gfx::kBlack);
  EXPECT_TRUE(HasInk(over, {40, 95, 200, 115}));
  // Both lines of the stamp stand in the middle of its inner frame, (20,90)-(220,146).
  for (const gfx::Rect line : {gfx::Rect{21, 91, 219, 120}, gfx::Rect{21, 121, 219, 145}}) {
    int first = line.right, last = line.left;
    for (int y = line.top; y < line.bottom; ++y) {
      for (int x = line.left; x < line.right; ++x) {
        if (over.At(x, y) == gfx::kWhite) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    ASSERT_LT(first, last) << line.top;
    EXPECT_NEAR(first - line.left, line.right - 1 - last, 2) << line.top;
  }
  // Options framed on the desk, from the first news of the end.
  for (const gfx::Bitmap& shot : {Shot("news.png"), over}) {
    EXPECT_EQ(shot.At(187, 260), gfx::kBlack);
    EXPECT_EQ(shot.At(232, 260), gfx::kBlack);
  }
}

// Taking a person's last agent and closing the dialog takes the face off the map at once:
// every icon shown afterwards opens the person it shows.
TEST_F(PlayerTest, AfterTheDialogClosesEveryIconOpensThePersonItShows) {
  auto state = StartUpGame();
  std::int32_t gone = -1;
  for (const MapCell& cell : MapCells(*state)) {
    if (CountWatchers(state->agents, state->PersonAt(cell.person)) > 0) gone = cell.person;
  }
  ASSERT_GE(gone, 0);
  // Without its watchers the person is out of sight.
  state->PersonAt(gone).seenToday = false;
  const std::int32_t watchers = CountWatchers(state->agents, state->PersonAt(gone));
  auto expected = Loaded(*state);
  ReleaseAgents(expected->agents, expected->PersonAt(gone), watchers);
  const std::vector<MapCell> cells = MapCells(*expected);

  std::string script = TapPerson(*state, gone);
  for (int i = 0; i < watchers; ++i) script += "control 1002\n";
  script += CloseBoxTap() + "shot closed.png\n";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    script += TapPerson(*expected, cells[i].person) + "shot open" + std::to_string(i) + ".png\n" +
              CloseBoxTap();
  }
  auto run = RunFrom(*state, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const gfx::Bitmap closed = Shot("closed.png");
  const gfx::Rect portrait = DialogControl(ui::kPortrait);
  const gfx::Rect inside{portrait.left + 1, portrait.top + 1, portrait.right - 1,
                         portrait.bottom - 1};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Person& person = expected->PersonAt(cells[i].person);
    SCOPED_TRACE(Utf16ToUtf8(person.name.View()));
    const gfx::Point c = cells[i].corner;
    EXPECT_TRUE(ShowsPicture(closed, c, DataBitmap(Utf16ToUtf8(person.mapIcon)),
                             {c.x, c.y, c.x + 16, c.y + 21}));
    EXPECT_TRUE(ShowsPicture(Shot("open" + std::to_string(i) + ".png"), {inside.left, inside.top},
                             DataBitmap(Utf16ToUtf8(person.portrait)), inside));
  }
}

// Held agents come back during the day: the strip shows them as soon as the day is over.
TEST_F(PlayerTest, TheFreeAgentStripCountsAgentsReleasedFromHoldAtOnce) {
  auto state = StartUpGame();
  int held = 0;
  for (Agent& agent : state->agents) {
    if (agent.state == kFree && held < 3) {
      agent.state = kHeld;
      ++held;
    }
  }
  ASSERT_EQ(held, 3);
  auto run = RunFrom(*state, std::string(kNewDay) + "shot day.png\n" + kOpenArrest + kOpenMap +
                                 "shot repainted.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Same(Shot("day.png"), Shot("repainted.png"), {0, 220, 240, 240}));
}

// Neighbouring controls meet: the agent slots end where the View dossier button's border
// begins, and the border is drawn whole.
TEST_F(PlayerTest, DialogControlsThatMeetInDialogUnitsTouchWithoutCovering) {
  const auto& t = ui::kSuspectDialogTemplate;
  for (const win::DialogItem& a : t.items) {
    for (const win::DialogItem& b : t.items) {
      if (a.y + a.cy != b.y || a.x >= b.x + b.cx || b.x >= a.x + a.cx) continue;
      SCOPED_TRACE(std::to_string(a.id) + " above " + std::to_string(b.id));
      EXPECT_EQ(DialogControl(a.id).bottom, DialogControl(b.id).top);
    }
  }
  auto state = StartUpGame();
  const std::int32_t id = MapCells(*state).front().person;
  auto run = RunFrom(*state, TapPerson(*state, id) +
                                 "control 1001\ncontrol 1001\ncontrol 1001\ncontrol 1001\n"
                                 "shot slots.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const gfx::Rect button = DialogControl(ui::kViewDossier);
  const gfx::Bitmap shot = Shot("slots.png");
  for (int x = button.left; x < button.right; ++x) {
    EXPECT_EQ(shot.At(x, button.top), gfx::kBlack) << x;
  }
}

// A save into a saves folder that cannot be made (a file holds its name) says so in a box;
// answered, the screen and the game are as they were.
TEST_F(PlayerTest, AFailedSaveIsToldAndChangesNothing) {
  std::filesystem::remove_all(Saves());
  std::ofstream(Saves()) << "not a folder";
  auto run = Run(std::string(kStartFirstMission) + kOptions + "shot continue.png\n" + kTitleSave +
                 "dialog lost.VQM\nshot box.png\nkey Enter\nshot after.png\n" + kTitleContinue +
                 "shot map.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(Saves() / "lost.VQM"));
  EXPECT_FALSE(Same(Shot("continue.png"), Shot("box.png")));
  EXPECT_TRUE(Same(Shot("continue.png"), Shot("after.png")));
  EXPECT_FALSE(Same(Shot("continue.png"), Shot("map.png")));
}

// Saving over a file asks; Cancel keeps the old file, Replace writes the new one. A fresh
// name asks nothing.
TEST_F(PlayerTest, SavingOverAFileAsksFirst) {
  auto run = Run(std::string(kStartFirstMission) + kOptions + kTitleSave +
                 "dialog a.VQM\nshot fresh.png\n" + kTitleContinue + kNewDay + kOptions +
                 "shot continue.png\n" + kTitleSave + "dialog a.VQM\nshot asked.png\nkey Escape\n" +
                 "shot kept.png\n" + kTitleSave + "dialog a.VQM\ncontrol 1\n" + kTitleSave +
                 "dialog b.VQM\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Same(Shot("continue.png"), Shot("fresh.png"), {0, 0, 240, 240}));
  EXPECT_FALSE(Same(Shot("continue.png"), Shot("asked.png")));
  EXPECT_TRUE(Same(Shot("continue.png"), Shot("kept.png")));
  EXPECT_EQ(SavedFile("a.VQM"), SavedFile("b.VQM"));
}

// Exit during a mission keeps it; the next start opens on the continue screen with it, and
// going on from there plays it as it was.
TEST_F(PlayerTest, TheMissionUnderWayAtExitIsOfferedAtTheNextStart) {
  auto run = Run(std::string(kStartFirstMission) + kNewDay + kOptions + "shot continue.png\n" +
                 kTitleSave + "dialog kept.VQM\n" + kTitleExit);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(SavedFile("resume.VQM"), SavedFile("kept.VQM"));
  const gfx::Bitmap before = Shot("continue.png");

  run = Run("shot start.png\n" + std::string(kTitleContinue) + kOptions + kTitleSave +
            "dialog again.VQM\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Same(before, Shot("start.png"), {0, 0, 240, 240}));
  EXPECT_EQ(SavedFile("again.VQM"), SavedFile("kept.VQM"));

  // Exit from the title with no mission under way leaves the slot alone.
  run = Run(kTitleNewMission + kFilesBack + kTitleExit);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(SavedFile("resume.VQM"), SavedFile("kept.VQM"));
}

// A mission that ends leaves nothing to resume.
TEST_F(PlayerTest, TheResumeSlotGoesWhenItsMissionEnds) {
  ASSERT_TRUE(SaveMissionTo(*AfterDays(DaysBeforeTheEnd()), Saves() / "resume.VQM"));
  std::string script = "shot start.png\n" + std::string(kTitleContinue) + kNewDay;
  for (int i = 0; i < 30; ++i) script += kReaderTap;
  auto run = Run(script + kOptions + kTitleExit);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(Saves() / "resume.VQM"));
  EXPECT_EQ(Shot("start.png").At(120, 230), DataBitmap("continue_mission.bmp").At(120, 10));
}

TEST_F(PlayerTest, KeysAndTheWheelScrollTheInstructionsAndEscapeClosesThem) {
  auto run = Run(
      "shot title.png\n" + kTitleInstructions + "shot top.png\nwheel 120 100 3\nshot wheel.png\n" +
      "key Up\nkey Up\nkey Up\nshot back.png\nkey Down\nkey Down\nkey Down\nshot keys.png\n"
      "key PageDown\nshot page.png\nkey PageUp\nshot page_back.png\nkey Escape\n"
      "shot closed.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(Same(Shot("top.png"), Shot("wheel.png")));
  EXPECT_TRUE(Same(Shot("top.png"), Shot("back.png")));
  EXPECT_TRUE(Same(Shot("wheel.png"), Shot("keys.png")));
  EXPECT_FALSE(Same(Shot("keys.png"), Shot("page.png")));
  EXPECT_TRUE(Same(Shot("keys.png"), Shot("page_back.png")));
  EXPECT_TRUE(Same(Shot("title.png"), Shot("closed.png")));
}

// Escape closes the suspect dialog as its close box does, agents put to work alike.
TEST_F(PlayerTest, EscapeClosesTheSuspectDialogLikeItsCloseBox) {
  auto state = StartUpGame();
  const std::int32_t id = MapCells(*state).front().person;
  const std::string open = TapPerson(*state, id) + "control 1001\ncontrol 1006\n";
  auto run = RunFrom(*state, open + CloseBoxTap() + "shot box.png\n" + LeaveAndSave("box.VQM"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  run = RunFrom(*state, open + "key Escape\nshot key.png\n" + LeaveAndSave("key.VQM"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Same(Shot("box.png"), Shot("key.png")));
  EXPECT_EQ(SavedFile("box.VQM"), SavedFile("key.VQM"));
}

// Escape folds a dropped list away without picking, and closes a file dialog; the wheel
// scrolls a list (the file dialog's, as a dropped list's).
TEST_F(PlayerTest, EscapeFoldsADroppedListAndClosesAFileDialogAndTheWheelScrollsAList) {
  for (int i = 0; i < 30; ++i) {
    SaveMissionTo(*StartUpGame(), Saves() / ("save" + std::to_string(10 + i) + ".VQM"));
  }
  auto run = Run(std::string(kStartFirstMission) + kOpenArrest + "shot arrest.png\n" +
                 "control 203\nshot dropped.png\nkey Escape\nshot folded.png\ncontrol 203\n" +
                 "shot again.png\n" + kOpenMap + kOptions + "shot continue.png\n" + kTitleLoad +
                 "shot list.png\nwheel 120 150 3\nshot wheeled.png\n" +
                 "wheel 120 150 -3\nshot back.png\nkey Escape\nshot closed.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const gfx::Rect below{0, 52, 240, 100};
  EXPECT_FALSE(Same(Shot("dropped.png"), Shot("folded.png"), below));
  // Folded, not picked: the next tap on the field drops it again.
  EXPECT_TRUE(Same(Shot("dropped.png"), Shot("again.png"), below));
  EXPECT_FALSE(Same(Shot("list.png"), Shot("wheeled.png")));
  EXPECT_TRUE(Same(Shot("list.png"), Shot("back.png")));
  EXPECT_TRUE(Same(Shot("continue.png"), Shot("closed.png")));
}

}  // namespace
}  // namespace morvane::testing
