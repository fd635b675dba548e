// The player's commands as a script plays them: F2, F3 and the pad's Y say the same words as in
// a window and in the browser, the volume and the swap of A and B take effect at once, the
// Settings page opens and closes over any screen and leaves its pictures and saves as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/e2e/desk_fixture.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/taps.h"
#include "ui/layout/settings_layout.h"

namespace morvane::testing {
namespace {

using CommandsTest = E2eTest;
using Lines = std::vector<std::string>;

// A tap on the Settings page's row `row`, from 0: speech, the volume, the swap of A and B.
std::string TapRow(int row) {
  return Tap(Centre(layout::SettingRow(row)));
}

std::string SpeechKeys() {
  std::ifstream in(std::filesystem::path(MORVANE_TEST_SOURCE_DIR) / "e2e/scripts/speech_keys.txt");
  return {std::istreambuf_iterator<char>(in), {}};
}

// The words of the speech keys, which the window's and the browser's tests expect too.
const Lines kSpeechKeysWords = {"Speech on",           "Morvane, title page", "Instructions",
                                "Morvane, title page", "Instructions",        "Speech off"};

TEST_F(CommandsTest, SpeechKeysSayTheirWordsAndARecordingPlaysThemAgain) {
  RunResult run = Run(SpeechKeys(), MORVANE_TEST_DATA_DIR, "--record recorded.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Said(run), kSpeechKeysWords);
  std::ifstream in(Dir() / "recorded.txt");
  std::stringstream recorded;
  recorded << in.rdbuf();
  // Played again from the start the recording had: the mission it started is kept, and would
  // open the continue page.
  std::filesystem::remove(Saves() / "resume.VQM");
  RunResult again = Run(recorded.str());
  EXPECT_EQ(again.out, run.out);
  EXPECT_NE(recorded.str().find("key F2\nkey F3\npad y\nkey F2\n"), std::string::npos)
      << recorded.str();
}

// The volume steps from full to off, where no sound plays, and on up from there.
TEST_F(CommandsTest, TheVolumeStepsAndSilencesTheSounds) {
  RunResult run = Run("command volume\ntap 120 170\ncommand volume\ntap 120 170\n",
                      MORVANE_TEST_DATA_DIR, "--speech");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Lines said = Said(run);
  EXPECT_NE(std::find(said.begin(), said.end(), "Sound volume: Off"), said.end());
  EXPECT_NE(std::find(said.begin(), said.end(), "Sound volume: 25%"), said.end());
  // The first tap played nothing, the second its sound as at full volume.
  const Lines full = Sounds(Run("tap 120 170\ntap 120 170\n"));
  ASSERT_EQ(full.size(), 2u);
  EXPECT_EQ(Sounds(run), Lines{full[1]});
  RunResult off = Run("tap 120 170\n", MORVANE_TEST_DATA_DIR, "--volume 0");
  EXPECT_TRUE(Sounds(off).empty()) << off.out;
}

// A and B are swapped before anything hears them, the recording too, from the start or as soon
// as the command asks.
TEST_F(CommandsTest, SwappedAAndBAreRecordedAsMeant) {
  RunResult run =
      Run("pad a\ncommand swap-ab\npad a\npad b\n", MORVANE_TEST_DATA_DIR, "--record rec.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::ifstream in(Dir() / "rec.txt");
  std::stringstream recorded;
  recorded << in.rdbuf();
  EXPECT_NE(recorded.str().find("pad a\ncommand swap-ab\npad b\npad a\n"), std::string::npos)
      << recorded.str();
  RunResult given = Run("pad a\n", MORVANE_TEST_DATA_DIR, "--swap-ab --record given.txt");
  std::ifstream inGiven(Dir() / "given.txt");
  std::stringstream givenRecorded;
  givenRecorded << inGiven.rdbuf();
  EXPECT_NE(givenRecorded.str().find("pad b\n"), std::string::npos) << givenRecorded.str();
}

// F1 and the pad's Back open the page and close it again; on the page the focus walks the
// settings and a row changes its setting at once; closed, the focus is back where it was.
TEST_F(CommandsTest, TheSettingsPageIsWalkedByKeysPadAndTouchAndGivesTheFocusBack) {
  RunResult run =
      Run("key Tab\nkey F1\nkey Tab\nkey Enter\nkey Escape\n"
          "pad back\n" +
              TapRow(0) + "pad back\n",
          MORVANE_TEST_DATA_DIR, "--speech");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Lines said = Said(run);
  auto at = [&](const std::string& words) {
    return std::find(said.begin(), said.end(), words) - said.begin();
  };
  ASSERT_LT(at("Settings"), static_cast<long>(said.size())) << run.out;
  EXPECT_EQ(said[at("Settings") + 2], "Speech: On");
  EXPECT_EQ(said[at("Settings") + 3], "Sound volume: 100%");
  EXPECT_EQ(said[at("Settings") + 4], "Sound volume: Off");
  // Back on the title page's second target, then the page again: speech tapped off.
  EXPECT_EQ(said[at("Settings") + 5], said[at("Settings") - 1]);
  EXPECT_EQ(said.back(), "Speech off");
}

// Opened and closed over a mission in play, the page leaves the screen as it was and the
// saved mission byte for byte the same.
TEST_F(CommandsTest, TheSettingsPageChangesNoPictureAndNoSave) {
  const std::string start = "tap 120 170\ntap 120 150\nshot before.png\n";
  const std::string save = "shot after.png\ntap 210 280\ntap 120 210\ndialog one.VQM\n";
  RunResult plain = Run(start + save);
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  const std::string plainSave = SavedFile("one.VQM");
  ASSERT_FALSE(plainSave.empty());
  RunResult visited =
      Run(start + "key F1\n" + TapRow(0) + TapRow(1) + "command swap-ab\nkey Escape\n" + save);
  ASSERT_EQ(visited.exitCode, 0) << visited.err;
  EXPECT_TRUE(Same(Shot("before.png"), Shot("after.png")));
  EXPECT_EQ(SavedFile("one.VQM"), plainSave);
}

// The screenshot goes to the screenshots folder with the camera's sound and says so.
TEST_F(CommandsTest, AScreenshotIsWrittenAndSaid) {
  setenv("XDG_DATA_HOME", (Dir() / "share").c_str(), 1);
  RunResult run = Run("command screenshot\n", MORVANE_TEST_DATA_DIR, "--speech");
  unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(Dir() / "share/morvane/screenshots/shot-0001.png"));
  EXPECT_EQ(Sounds(run), Lines{"camera.wav"});
  EXPECT_EQ(Said(run).back(), "Screenshot saved");
}

}  // namespace
}  // namespace morvane::testing
