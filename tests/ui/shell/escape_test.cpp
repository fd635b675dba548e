// Escape goes back one step during play: from the reader and the arrest warrant to the map, the
// suspect dialog closed on the map, and nothing from the map itself.
#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "tests/ui/screen_player.h"
#include "ui/suspect/suspect_template.h"

namespace morvane {
namespace {

using testing::kOpenArrest;
using testing::kOpenMemos;
using testing::ScreenPlayer;
using testing::StartFromTitle;
using testing::Tap;

TEST(Escape, GoesBackFromTheReaderAndTheArrestWarrantAndClosesTheDialogOnTheMap) {
  const auto saves = testing::ScratchFolder("escape");
  ScreenPlayer player(saves, (saves / "escape").string());
  ASSERT_TRUE(player.Start());
  ASSERT_TRUE(player.Play(StartFromTitle(0)));
  auto shown = [&](ui::ScreenId id) {
    return win::IsWindowVisible(player.App().session.At(id).Window());
  };
  struct Case {
    const char* from;
    std::string script;
    ui::ScreenId before;
  };
  const Case cases[] = {
      {"reader", kOpenMemos, ui::ScreenId::kReader},
      {"arrest warrant", kOpenArrest, ui::ScreenId::kArrest},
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
                          "\n" + kOpenMemos + "key Escape\n"));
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
