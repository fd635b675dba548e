#include "ui/session/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/session/screenshots.h"

namespace morvane::ui {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The settings folder of a scratch home, for the test's while.
class KeptSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of each test's own: the tests run side by side.
    home_ = fs::path(MORVANE_TEST_TMP_DIR) / "kept_settings" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(home_);
    const char* before = std::getenv("XDG_CONFIG_HOME");
    if (before) before_ = before;
    setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    if (before_)
      setenv("XDG_CONFIG_HOME", before_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  fs::path Folder() const { return home_ / "morvane"; }

  fs::path home_;
  std::optional<std::string> before_;
};

// Each setting lies in the file of its key as its value's word, read back by the next run;
// a file that holds no value of the setting leaves it at its default.
TEST_F(KeptSettingsTest, EachSettingIsKeptInTheFileOfItsKeyAndReadBack) {
  struct Case {
    SettingId id;
    int value;
    const char* file;
    const char* holds;
  };
  const Case cases[] = {
      {SettingId::kSpeech, 1, "speech", "1\n"},  {SettingId::kVolume, 2, "volume", "50\n"},
      {SettingId::kSwapAB, 1, "swap-ab", "1\n"}, {SettingId::kFullScreen, 1, "fullscreen", "1\n"},
      {SettingId::kScale, 2, "scale", "3\n"},    {SettingId::kScaling, 1, "scaling", "fit\n"},
  };
  PlayerSettings first;
  first.Keep();
  for (const Case& c : cases) first.Set(c.id, c.value);
  PlayerSettings next;
  next.Keep();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Read(Folder() / c.file), c.holds);
    EXPECT_EQ(next.Value(c.id), c.value);
  }

  const std::pair<const char*, const char*> damaged[] = {
      {"speech", "2\n"}, {"volume", "loud\n"}, {"scale", "40\n"}, {"scaling", ""}};
  for (auto [file, holds] : damaged) std::ofstream(Folder() / file) << holds;
  PlayerSettings after;
  after.Keep();
  EXPECT_EQ(after.Value(SettingId::kSpeech), 0);
  EXPECT_EQ(after.Value(SettingId::kVolume), 4);
  EXPECT_EQ(after.Value(SettingId::kScale), std::nullopt);
  EXPECT_EQ(after.Shown(SettingId::kScale), u"Automatic");
  EXPECT_EQ(after.Value(SettingId::kScaling), 0);
}

// Settings that are not kept (a headless run) read and write nothing, and still tell of each
// change, once.
TEST_F(KeptSettingsTest, SettingsForTheRunTouchNoFileAndTellEachChange) {
  fs::create_directories(Folder());
  std::ofstream(Folder() / "volume") << "0\n";
  PlayerSettings run;
  std::vector<SettingId> told;
  run.changed = [&](SettingId id) { told.push_back(id); };
  EXPECT_EQ(run.Value(SettingId::kVolume), 4);
  run.Step(SettingId::kVolume);    // past the last value: the first
  run.Set(SettingId::kSpeech, 0);  // as it was
  run.Set(SettingId::kSpeech, 7);  // no value of it
  run.Step(SettingId::kScale);     // from the host's choice: the first
  EXPECT_EQ(run.Value(SettingId::kVolume), 0);
  EXPECT_EQ(run.Value(SettingId::kScale), 0);
  EXPECT_EQ(told, (std::vector{SettingId::kVolume, SettingId::kScale}));
  EXPECT_EQ(Read(Folder() / "volume"), "0\n");
  EXPECT_FALSE(fs::exists(Folder() / "scale"));
}

TEST(SettingsRegistryTest, ValuesAreFoundByTheirKeptWordsAndVolumesArePercents) {
  const Setting& volume = SettingOf(SettingId::kVolume);
  EXPECT_EQ(ValueOf(volume, "75"), 3);
  EXPECT_EQ(ValueOf(volume, "70"), std::nullopt);
  EXPECT_EQ(ValueOf(SettingOf(SettingId::kScaling), "whole"), 0);
  const int percents[] = {0, 25, 50, 75, 100};
  for (int value = 0; value < 5; ++value) EXPECT_EQ(VolumePercent(value), percents[value]);
  // Every setting has one key, and either a flag for each of two values or one option.
  std::vector<std::string_view> keys;
  for (const Setting& s : Settings()) {
    EXPECT_EQ(std::count(keys.begin(), keys.end(), s.key), 0) << s.key;
    keys.push_back(s.key);
    EXPECT_TRUE(s.flags[1].empty() || s.values.size() == 2) << s.key;
    EXPECT_EQ(s.flags[0].starts_with("--" + std::string(s.key)), s.flags[1].empty()) << s.key;
  }
}

TEST(ScreenshotsTest, ShotsAreNumberedPastTheFilesTheFolderHolds) {
  const fs::path dir = fs::path(MORVANE_TEST_TMP_DIR) / "shots";
  fs::remove_all(dir);
  fs::create_directories(dir);
  EXPECT_EQ(NextScreenshotPath(dir), dir / "shot-0001.png");
  std::ofstream(dir / "shot-0001.png") << "x";
  EXPECT_EQ(NextScreenshotPath(dir), dir / "shot-0002.png");
}

}  // namespace
}  // namespace morvane::ui
