// The recorded missions played through the screens as a player would, every frame checked
// against a fresh paint: they must end in the very files the model's own play recorded.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch_folder.h"
#include "tests/ui/screen_player.h"

namespace morvane {
namespace {

using testing::kNewDay;
using testing::LeaveAndSave;
using testing::ScreenPlayer;
using testing::StartFromTitle;
using testing::Tap;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path Golden(const std::string& name) {
  return std::filesystem::path(MORVANE_GOLDEN_DIR) / name;
}

std::filesystem::path Saves(const std::string& name) {
  return testing::ScratchFolder("golden-play/" + name);
}

const std::string kLeaveAndSave = LeaveAndSave("played.VQM");

TEST(GoldenPlay, UnattendedMissionsEndAsRecorded) {
  for (int mission : {0, 10, 21}) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    const auto saves = Saves("attack" + std::to_string(mission));
    ScreenPlayer player(saves, (saves / "script").string());
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(player.Play(StartFromTitle(mission)));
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
  ASSERT_TRUE(player.Play(StartFromTitle(4)));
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
