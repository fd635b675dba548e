// Escape goes back one step during play: from the reader and the arrest warrant to the map, the
// suspect dialog closed on the map, and nothing from the map itself.
#include <gtest/gtest.h>

#include "tests/ui/screen_player.h"
#include "ui/suspect/suspect_template.h"

namespace morvane {
namespace {

using testing::ScreenPlayer;
using testing::Tap;

TEST(Escape, GoesBackFromTheReaderAndTheArrestWarrantAndClosesTheDialogOnTheMap) {
  const auto saves = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "escape";
  std::filesystem::remove_all(saves);
  std::filesystem::create_directories(saves);
  ScreenPlayer player(saves, (saves / "escape").string());
  ASSERT_TRUE(player.Start());
  ASSERT_TRUE(player.Play(player.StartMission(0)));
  auto shown = [&](ui::ScreenId id) {
    return win::IsWindowVisible(player.App().session.At(id).Window());
  };
  struct Case {
    const char* from;
    std::string script;
    ui::ScreenId before;
  };
  const Case cases[] = {
      {"reader", Tap(90, 280), ui::ScreenId::kReader},
      {"arrest warrant", Tap(50, 280), ui::ScreenId::kArrest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ASSERT_TRUE(player.Play(c.script));
    ASSERT_TRUE(shown(c.before));
    ASSERT_TRUE(player.Play("key Escape\n"));
    EXPECT_FALSE(shown(c.before));
    EXPECT_TRUE(shown(ui::ScreenId::kMap));
  }

  // A dialog left open under the reader shows again with the map; a second Escape closes it,
  // and a third changes nothing.
  const auto faces = player.Faces();
  ASSERT_FALSE(faces.empty());
  ASSERT_TRUE(player.Play(Tap(faces.front().second) + "control " + std::to_string(ui::kMoreAgents) +
                          "\n" + Tap(90, 280) + "key Escape\n"));
  EXPECT_TRUE(shown(ui::ScreenId::kMap));
  const std::int32_t free = CountFreeAgents(player.Game().agents);
  ASSERT_FALSE(player.Controls().empty());
  ASSERT_TRUE(player.Play("key Escape\n"));
  EXPECT_TRUE(player.Controls().empty());
  ASSERT_TRUE(player.Play("key Escape\n"));
  EXPECT_TRUE(shown(ui::ScreenId::kMap));
  EXPECT_EQ(player.Game().phase, GamePhase::kPlaying);
  EXPECT_EQ(CountFreeAgents(player.Game().agents), free);
}

}  // namespace
}  // namespace morvane
