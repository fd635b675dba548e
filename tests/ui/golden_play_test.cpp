// The recorded missions played through the screens as a player would, every frame checked
// against a fresh paint: they must end in the very files the model's own play recorded.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/ui/screen_player.h"

namespace morvane {
namespace {

using testing::ScreenPlayer;
using testing::Tap;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path Golden(const std::string& name) {
  return std::filesystem::path(MORVANE_GOLDEN_DIR) / name;
}

std::filesystem::path Saves(const std::string& name) {
  auto dir = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "golden-play" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

const std::string kNewDay = Tap(160, 280);
// Options, then the Save band of the title or the continue screen.
const std::string kLeaveAndSave = Tap(210, 280) + Tap(120, 210) + "dialog played.VQM\n";

TEST(GoldenPlay, UnattendedMissionsEndAsRecorded) {
  for (int mission : {0, 10, 21}) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    const auto saves = Saves("attack" + std::to_string(mission));
    ScreenPlayer player(saves, (saves / "script").string());
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(player.Play(player.StartMission(mission)));
    while (player.Game().phase == GamePhase::kPlaying) ASSERT_TRUE(player.Play(kNewDay));
    ASSERT_TRUE(player.Play(kLeaveAndSave));
    EXPECT_EQ(ReadAll(saves / "played.VQM"),
              ReadAll(Golden("mission" + std::to_string(mission) + "_attack.VQM")));
  }
}

// Every third day an agent goes, as a digger, to each person seen that day who has fewer than
// three, and the activity is ticked by the day: tracking, research, both.
TEST(GoldenPlay, APlayedMissionEndsAsRecorded) {
  const auto saves = Saves("played4");
  ScreenPlayer player(saves, (saves / "script").string());
  ASSERT_TRUE(player.Start());
  ASSERT_TRUE(player.Play(player.StartMission(4)));
  GameState& game = player.Game();
  for (int day = 0; day < 41 && game.phase == GamePhase::kPlaying; ++day) {
    if (day % 3 == 0) {
      for (const auto& person : game.persons) {
        if (!person->seenToday ||
            CountWatchers(game.agents, *person) + CountDiggers(game.agents, *person) >= 3)
          continue;
        std::optional<gfx::Point> face = player.FaceOf(person->id);
        ASSERT_TRUE(face) << "no face of person " << person->id << " on day " << day;
        ASSERT_TRUE(player.Play(Tap(*face) + "control 1001\ncontrol " +
                                std::to_string(1005 + day % 3) + "\nkey Escape\n"));
      }
    }
    ASSERT_TRUE(player.Play(kNewDay));
  }
  ASSERT_TRUE(player.Play(kLeaveAndSave));
  EXPECT_EQ(ReadAll(saves / "played.VQM"), ReadAll(Golden("mission4_played.VQM")));
}

}  // namespace
}  // namespace morvane
