// The arrest screen's role description is drawn whole at every paint, even by a paint of only a
// part of the screen: the box never shows pieces of two descriptions.
#include <gtest/gtest.h>

#include "platform/win/fresh_frame.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/screen_player.h"

namespace morvane {
namespace {

using testing::kOpenArrest;
using testing::ScreenPlayer;
using testing::StartFromTitle;
using testing::Tap;

TEST(ArrestDescription, AFoldedListLeavesOneWholeDescription) {
  const auto saves = testing::ScratchFolder("arrest-description");
  ScreenPlayer player(saves, (saves / "script").string());
  ASSERT_TRUE(player.Start());
  // The arrest screen, then the role selector's list dropped over the description.
  ASSERT_TRUE(player.Play(StartFromTitle(0) + kOpenArrest + Tap(180, 150)));
  const std::int32_t beforeFold = player.Game().random.cursor;
  // A tap beside the list folds it; the part it covered repaints with a new description.
  ASSERT_TRUE(player.Play(Tap(20, 20)));
  ASSERT_NE(player.Game().random.cursor, beforeFold);

  // The same paint, whole, from the same place of the random table.
  player.Game().random.cursor = beforeFold;
  const gfx::Bitmap whole = win::PaintFreshFrame(player.System());
  const gfx::Bitmap& shown = player.System().Frame();
  for (int y = 175; y < 240; ++y) {
    for (int x = 2; x < 230; ++x) ASSERT_EQ(shown.At(x, y), whole.At(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace morvane
