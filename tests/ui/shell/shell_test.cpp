#include <gtest/gtest.h>

#include <fstream>

#include "save/saved_layout.h"
#include "save/saved_mission.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/damaged_font.h"
#include "tests/support/shipped_game.h"
#include "tests/support/taps.h"
#include "tests/support/text_lines.h"

namespace morvane {
namespace {

using testing::Same;
using testing::Sounds;
using Strings = std::vector<std::string>;

// The built game folder's data, for computing what a run should show.
DataFolder Data() {
  return DataFolder(MORVANE_TEST_DATA_DIR);
}

bool SameRows(const gfx::Bitmap& a, int aTop, const gfx::Bitmap& b, int bTop, int rows, int width) {
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < width; ++x) {
      if (a.At(x, aTop + y) != b.At(x, bTop + y)) return false;
    }
  }
  return true;
}

using testing::kFilesNext;
using testing::kFilesStart;
using testing::kNewDay;
using testing::kOpenArrest;
using testing::kOpenMap;
using testing::kOptions;
using testing::kStartFirstMission;
using testing::kTitleContinue;
using testing::kTitleExit;
using testing::kTitleLoad;
using testing::kTitleNewMission;
using testing::LeaveAndSave;
using testing::LoadFromTitle;

class ShellTest : public testing::E2eTest {};

// A mission left by Exit waits on the continue screen at the next start; Continue shows it as
// loading the same file from the title does: the map over the desk, not the title picture.
TEST_F(ShellTest, ContinueAtStartUpShowsWhatLoadingTheSameFileShows) {
  auto left = Run(kStartFirstMission + kNewDay + kOptions + kTitleExit);
  ASSERT_EQ(left.exitCode, 0) << left.err;
  const std::string slot = SavedFile("resume.VQM");
  ASSERT_FALSE(slot.empty());

  auto continued = Run("shot continue.png\n" + kTitleContinue + "shot continued.png\n");
  ASSERT_EQ(continued.exitCode, 0) << continued.err;
  EXPECT_EQ(Sounds(continued), Strings{"click.wav"});
  const gfx::Bitmap continuedShot = Shot("continued.png");
  EXPECT_FALSE(Same(Shot("continue.png"), continuedShot));

  std::filesystem::remove(Saves() / "resume.VQM");
  std::ofstream(Saves() / "same.VQM", std::ios::binary) << slot;
  auto loaded = Run(LoadFromTitle("same.VQM") + "shot loaded.png\n");
  ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
  EXPECT_TRUE(Same(Shot("loaded.png"), continuedShot));
}

// A random table that cannot give the four different persons of a cell stops start-up at once
// with a message naming rand.txt, where it once drew for ever.
TEST_F(ShellTest, ARandomTableThatCannotBuildAMissionIsRefusedAtStartUp) {
  for (const char* table : {"0\n0\n0\n0\n", "7\n", "76\n152\n228\n"}) {
    const std::filesystem::path data = Dir() / "data";
    std::filesystem::remove_all(data);
    std::filesystem::copy(MORVANE_TEST_DATA_DIR, data, std::filesystem::copy_options::recursive);
    std::ofstream(data / "rand.txt", std::ios::trunc) << table;
    testing::RunResult run = Run("", data);
    EXPECT_EQ(run.exitCode, 1) << table;
    EXPECT_NE(run.err.find("rand.txt"), std::string::npos) << table << run.err;
  }
}

// A font that cannot draw stops start-up with a message naming its file, where it once left
// every text blank (the memos in Arial, the buttons and labels in Tahoma) or, with a line of
// height 0, laid the suspect dialog out as its title bar alone.
TEST_F(ShellTest, AFontThatCannotDrawIsRefusedAtStartUp) {
  namespace damage = testing::damaged_font;
  const std::filesystem::path data = Dir() / "data";
  std::filesystem::copy(MORVANE_TEST_DATA_DIR, data, std::filesystem::copy_options::recursive);
  const std::filesystem::path shipped = std::filesystem::path(MORVANE_TEST_DATA_DIR) / "fonts";
  struct Case {
    const char* file;
    void (*damage)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"LiberationSans-Regular.ttf",
       [](const std::filesystem::path& p) { std::filesystem::remove(p); }},
      {"tahoma.ttf", damage::Empty},
      {"LiberationSans-Bold.ttf", damage::CutShort},
      {"tahomabd.ttf", damage::Garbage},
      {"tahoma.ttf", damage::ZeroLineHeight},
  };
  for (const Case& c : cases) {
    std::filesystem::copy(shipped, data / "fonts",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path font = data / "fonts" / c.file;
    c.damage(font);
    testing::RunResult run = Run(kStartFirstMission, data);
    EXPECT_EQ(run.exitCode, 1) << c.file;
    EXPECT_NE(run.err.find(font.string()), std::string::npos) << c.file << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.file;
  }
}

// The controls draw with the fonts of the data folder the game opened, not with those beside
// the program: a data folder whose Tahoma is another face shows the load dialog otherwise.
TEST_F(ShellTest, ControlsDrawWithTheFontsOfTheDataFolderOpened) {
  const std::filesystem::path data = Dir() / "data";
  std::filesystem::copy(MORVANE_TEST_DATA_DIR, data, std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(data / "fonts" / "LiberationSans-Regular.ttf",
                             data / "fonts" / "tahoma.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string openLoadDialog = kTitleLoad + "shot dialog.png\n";
  testing::RunResult shipped = Run(openLoadDialog);
  ASSERT_EQ(shipped.exitCode, 0) << shipped.err;
  const gfx::Bitmap shippedDialog = Shot("dialog.png");
  testing::RunResult other = Run(openLoadDialog, data);
  ASSERT_EQ(other.exitCode, 0) << other.err;
  EXPECT_FALSE(Same(Shot("dialog.png"), shippedDialog));
}

TEST_F(ShellTest, BandBoundariesDoNothing) {
  auto run =
      Run("shot before.png\n"
          "tap 120 140\ntap 120 160\ntap 120 180\ntap 120 200\ntap 120 220\ntap 120 240\n"
          "tap 120 260\ntap 120 230\ntap 120 300\n"
          "shot after.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Sounds(run).empty());
  EXPECT_TRUE(Same(Shot("before.png"), Shot("after.png")));
}

TEST_F(ShellTest, ExitBandEndsTheProgram) {
  auto run = Run(kTitleExit + "shot never.png\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(Dir() / "never.png"));
}

TEST_F(ShellTest, NextWrapsAroundAllMissions) {
  std::string script = kTitleNewMission + "shot first.png\n";
  for (int i = 0; i < kMissionCount; ++i) script += kFilesNext;
  script += "shot wrapped.png\n" + kFilesNext + "shot second.png\n";
  auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Strings sounds = Sounds(run);
  ASSERT_EQ(sounds.size(), 1u + kMissionCount + 1);
  EXPECT_EQ(sounds[0], "newday.wav");
  EXPECT_EQ(sounds[1], "camera.wav");
  EXPECT_TRUE(Same(Shot("first.png"), Shot("wrapped.png")));
  EXPECT_FALSE(Same(Shot("first.png"), Shot("second.png")));
}

TEST_F(ShellTest, QuickDoubleTapOnNewMissionActsOnce) {
  // The second tap of a quick double tap arrives as a double click.
  auto run = Run("tap 120 170\ndblclick 120 170\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), Strings{"newday.wav"});
}

TEST_F(ShellTest, StartingTheSameMissionTwiceBuildsTheSameMission) {
  // Start, leave through the options icon, save; start again, leave, save again.
  auto run = Run(kStartFirstMission + kNewDay + LeaveAndSave("one.VQM") + kStartFirstMission +
                 kNewDay + LeaveAndSave("two.VQM"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::string one = SavedFile("one.VQM");
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(one, SavedFile("two.VQM"));

  // The same as the model gives for mission 0 started from its seed, after one day.
  auto game = testing::ShippedGame(Data());
  ASSERT_TRUE(game);
  SetCursor(game->random, 800);
  ASSERT_TRUE(GenerateMission(*game));  // the start-up mission
  ASSERT_TRUE(testing::StartMission(*game, 0));
  ASSERT_EQ(DayStep(*game), std::nullopt);
  game->phase = GamePhase::kContinue;
  EXPECT_EQ(one, SavedMissionText(*game));
}

TEST_F(ShellTest, ContinueWorksOnlyOnTheContinueScreen) {
  auto run = Run(kTitleContinue + "shot title.png\n" + kStartFirstMission + "shot map.png\n" +
                 kOptions + "shot continue.png\n" + kTitleContinue + "shot again.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), (Strings{"newday.wav", "click.wav", "click.wav"}));
  EXPECT_TRUE(Same(Shot("map.png"), Shot("again.png")));
  EXPECT_FALSE(Same(Shot("title.png"), Shot("continue.png")));
}

TEST_F(ShellTest, ShowingTheCurrentScreenAgainPlaysNoClick) {
  // Start (the map), the globe again, the arrest screen twice, the globe.
  auto run = Run(kStartFirstMission + kOpenMap + kOpenArrest + kOpenArrest + kOpenMap);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), (Strings{"newday.wav", "click.wav", "click.wav", "click.wav"}));
}

class InstructionsTest : public ShellTest {
 protected:
  // The scroll bar covers x from 225; the picture is compared left of it.
  static constexpr int kPictureWidth = 220;
};

TEST_F(InstructionsTest, ScrollByLinesAndPagesWithinTheirBounds) {
  std::string script = "tap 120 150\nshot at1.png\ntap 232 290\nshot at11.png\n";
  script += "tap 232 5\ntap 232 5\nshot at0.png\n";
  for (int i = 0; i < 13; ++i) script += "tap 232 260\n";
  script += "shot bottom.png\ntap 232 260\nshot still.png\ntap 232 30\nshot pageup.png\n";
  auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Sounds(run).empty());
  gfx::Bitmap at1 = Shot("at1.png"), at11 = Shot("at11.png"), at0 = Shot("at0.png");
  EXPECT_TRUE(SameRows(at11, 0, at1, 10, 300, kPictureWidth));  // down by a line of 10
  EXPECT_TRUE(SameRows(at1, 0, at0, 1, 300, kPictureWidth));    // back up, stopped at 0
  gfx::Bitmap bottom = Shot("bottom.png");
  EXPECT_TRUE(Same(bottom, Shot("still.png")));  // 2201 is the end
  EXPECT_TRUE(SameRows(Shot("pageup.png"), 200, bottom, 0, 100, kPictureWidth));
}

TEST_F(InstructionsTest, LeavingReturnsToWhereTheyWereOpened) {
  auto run = Run(std::string("shot title.png\ntap 120 150\ntap 50 50\nshot back.png\n") +
                 kStartFirstMission +
                 "tap 210 280\nshot continue.png\ntap 120 150\ntap 50 200\nshot back2.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Same(Shot("title.png"), Shot("back.png")));
  EXPECT_TRUE(Same(Shot("continue.png"), Shot("back2.png")));
}

class LoadTest : public ShellTest {
 protected:
  // A mission of the model, as the game would have saved it.
  void WriteSave(const std::string& name, std::int32_t mission, int days) {
    auto game = testing::ShippedGame(Data());
    ASSERT_TRUE(game);
    ASSERT_TRUE(testing::StartMission(*game, mission));
    for (int d = 0; d < days; ++d) DayStep(*game);
    std::ofstream(Saves() / name) << SavedMissionText(*game);
  }
};

TEST_F(LoadTest, CancelledOrBadLoadsChangeNothingAndAGoodOneEntersPlay) {
  std::ofstream(Saves() / "bad.VQM") << "12345\n1\n2\n";
  std::ofstream(Saves() / "worse.VQM") << "not a saved mission\n";
  WriteSave("good.VQM", 5, 3);
  auto run =
      Run("shot title.png\n" + LoadFromTitle("cancel") + LoadFromTitle("bad.VQM") +
          "shot bad.png\nkey Enter\n" + LoadFromTitle("worse.VQM") + "shot worse.png\ncontrol 1\n" +
          LoadFromTitle("missing.VQM") + "shot unchanged.png\n" + LoadFromTitle("good.VQM") +
          "shot loaded.png\n" + LeaveAndSave("again.VQM"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A file that is no saved mission is named in a box; once answered, the title is as it was.
  EXPECT_FALSE(Same(Shot("title.png"), Shot("bad.png")));
  EXPECT_FALSE(Same(Shot("title.png"), Shot("worse.png")));
  EXPECT_TRUE(Same(Shot("title.png"), Shot("unchanged.png")));
  EXPECT_EQ(Sounds(run), Strings{"click.wav"});
  // The loaded mission leaves the title; saved again, it is the file it came from, its mission,
  // country and day included.
  EXPECT_FALSE(Same(Shot("title.png"), Shot("loaded.png")));
  std::string again = SavedFile("again.VQM");
  std::string good = SavedFile("good.VQM");
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again, good);
  const std::vector<std::string> lines = testing::Lines(again);
  ASSERT_GT(lines.size(), saved_layout::kHeaderLines);
  EXPECT_EQ(lines[saved_layout::kMissionLine], "5");
  EXPECT_EQ(lines[saved_layout::kCountryLine], std::to_string(kMissions[5].country));
  EXPECT_EQ(lines[saved_layout::kDayLine], "4");
}

}  // namespace
}  // namespace morvane
