// Starting, saving and loading when something goes wrong, played in-process through the
// headless driver so that the data folder can change between two inputs.
#include "ui/shell/mission_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gfx/png_file.h"
#include "platform/headless/headless.h"
#include "platform/sound/recording_sound_player.h"
#include "platform/win/window_system.h"
#include "save/saved_mission.h"
#include "ui/shell/app.h"
#include "ui/shell/start_up.h"

namespace morvane {
namespace {

std::filesystem::path TestDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "ui" /
             (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "saves");
  return dir;
}

// A copy of the built data folder that a test may take files from.
std::filesystem::path CopyOfData(const std::filesystem::path& dir) {
  std::filesystem::copy(MORVANE_TEST_DATA_DIR, dir / "data",
                        std::filesystem::copy_options::recursive);
  return dir / "data";
}

class Game {
 public:
  Game(const std::filesystem::path& data, const std::filesystem::path& saves)
      : app(system, sound, DataFolder(data), saves) {}
  bool Start() {
    std::ostringstream errors;
    check = app.FrameCheck();
    return ui::StartGame(app, errors);
  }
  void Play(const std::string& script) {
    std::ostringstream errors;
    EXPECT_EQ(headless::RunHeadless(system, script, "test", errors, &check), 0) << errors.str();
  }

  win::WindowSystem system;
  sound::RecordingSoundPlayer sound;
  ui::App app;
  win::FrameCheck check;
};

// Next shows another mission; when Start then cannot build it, the player is told and the
// mission in hand stays, with its own index (and calendar) and the random cursor untouched.
TEST(FailedStart, KeepsTheMissionInHandWithItsIndexAndTellsThePlayer) {
  const auto dir = TestDir();
  const auto data = CopyOfData(dir);
  Game game(data, dir / "saves");
  ASSERT_TRUE(game.Start());
  const std::string before = SavedMissionText(game.app.game);
  const std::int32_t cursor = game.app.game.random.cursor;

  game.Play("tap 120 170\ntap 120 237\n");
  ASSERT_EQ(game.app.game.missionIndex, 1);
  std::filesystem::remove(data / "name.txt");
  // A box tells the player (the input's end would answer it: the script answers first).
  game.Play("shot " + (dir / "select.png").string() + "\ntap 120 150\nshot " +
            (dir / "box.png").string() + "\nkey Enter\nshot " + (dir / "after.png").string() +
            "\n");
  EXPECT_EQ(game.app.game.phase, GamePhase::kMissionSelect);
  EXPECT_EQ(game.app.game.missionIndex, 0);
  EXPECT_EQ(game.app.game.random.cursor, cursor);
  EXPECT_EQ(SavedMissionText(game.app.game), before);
  const auto select = gfx::ReadPngFile(dir / "select.png");
  const auto box = gfx::ReadPngFile(dir / "box.png");
  const auto after = gfx::ReadPngFile(dir / "after.png");
  ASSERT_TRUE(select && box && after);
  EXPECT_NE(select->At(120, 160), box->At(120, 160));
  EXPECT_EQ(game.system.modal, 0u);
  // The card shows the mission in hand again, not the one Next had shown.
  bool sameCard = true;
  for (int y = 100; y < 210; ++y) {
    for (int x = 0; x < 240; ++x) sameCard = sameCard && select->At(x, y) == after->At(x, y);
  }
  EXPECT_FALSE(sameCard);

  // Back on the title the mission in hand is the old one.
  game.Play("tap 120 50\n");
  EXPECT_EQ(game.app.game.phase, GamePhase::kTitle);
  EXPECT_EQ(SavedMissionText(game.app.game), before);
}

TEST(LoadFailure, NamesTheReason) {
  const auto dir = TestDir();
  const auto data = CopyOfData(dir);
  std::ofstream(dir / "foreign.VQM") << "hello\n";
  std::ofstream(dir / "short.VQM") << "12345\n1\n2\n";
  // Far larger than a save: told from its first bytes, not read whole.
  std::ofstream(dir / "huge.VQM") << "12345\n1\n2\n";
  std::filesystem::resize_file(dir / "huge.VQM", 60u << 20);
  std::filesystem::create_directory(dir / "folder.VQM");
  struct Case {
    std::filesystem::path file;
    std::u16string_view reason;
  };
  const Case cases[] = {
      {dir / "missing.VQM", u"The file could not be opened: "},
      {dir / "foreign.VQM", u"This file is not a saved mission: it does not begin as one does."},
      {dir / "short.VQM", u"This file is not a saved mission: it is damaged or cut short."},
      {dir / "huge.VQM",
       u"This file is not a saved mission: it is larger than any saved mission can be."},
      {dir / "folder.VQM", u"The file could not be opened: is a directory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    EXPECT_EQ(ui::LoadFailure(DataFolder(data), c.file).substr(0, c.reason.size()), c.reason);
  }
  std::filesystem::remove(data / "name.txt");
  EXPECT_EQ(ui::LoadFailure(DataFolder(data), dir / "short.VQM"),
            u"The mission could not be loaded: the person names (name.txt) cannot be read.");
  EXPECT_EQ(ui::SaveFailure(ENOSPC), u"The mission could not be saved: no space left on device.");
}

}  // namespace
}  // namespace morvane
