/*
 * Looks up string and icon resources by number and checks what comes back.
 */
#include "ui/shell/resources.h"

#include <gtest/gtest.h>

namespace morvane::ui {
namespace {

TEST(Resources, ClassNameAndIconAreCompiledIn) {
  EXPECT_EQ(LoadStringResource(kClassNameString), u"ZELVIK");
  // A number without a string gives empty text, not an error.
  EXPECT_TRUE(LoadStringResource(110).empty());
  std::optional<gfx::Bitmap> icon = LoadIconResource(kProgramIcon);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Width(), 48);
  EXPECT_EQ(icon->Height(), 48);
  EXPECT_FALSE(LoadIconResource(108));
}

}  // namespace
}  // namespace morvane::ui
