#include "platform/gfx/font_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gfx/font.h"
#include "platform/gfx/font_finder.h"
#include "tests/support/damaged_font.h"

namespace morvane::gfx {
namespace {

namespace fs = std::filesystem;
namespace damage = testing::damaged_font;

// The shipped font folder copied into a folder of the test's own (one per test, since tests
// run in parallel), which the game's fonts are then looked for in; each case damages one file
// of it.
class FontCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_.parent_path());
    fs::copy(fs::path(MORVANE_TEST_DATA_DIR) / "fonts", folder_, fs::copy_options::recursive);
  }

  const fs::path folder_ = fs::path(MORVANE_TEST_TMP_DIR) / "font_check" /
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() /
                           "fonts";
};

const FontSpec kSmallArial{"Arial", -9, 0, false};
const FontSpec kSmallTahoma{"Tahoma", -9, 0, false};
const FontSpec kSmallTahomaBold{"Tahoma", -9, kBoldWeight, false};

TEST_F(FontCheck, ShippedFontsDraw) {
  for (const FontSpec& wanted :
       {kSmallArial, kSmallTahoma, kSmallTahomaBold, FontSpec{"Arial", -21, kBoldWeight, true}}) {
    EXPECT_EQ(FontFileProblem(folder_, wanted), std::nullopt) << wanted.face;
  }
}

// Each damage is refused with a sentence naming the file, and no font is made of it, so no
// text is drawn blank and no layout meets a line of height 0.
TEST_F(FontCheck, DamagedFontFilesAreNamedAndRefused) {
  struct Case {
    const char* name;
    const char* file;
    FontSpec wanted;
    void (*damage)(const fs::path&);
    const char* says;
  };
  const Case cases[] = {
      {"missing", "tahoma.ttf", kSmallTahoma, [](const fs::path& p) { fs::remove(p); },
       "is missing"},
      {"empty", "LiberationSans-Regular.ttf", kSmallArial, damage::Empty,
       "cannot be read as a font"},
      {"cut short", "LiberationSans-Regular.ttf", kSmallArial, damage::CutShort, "cannot be used"},
      {"garbage", "tahomabd.ttf", kSmallTahomaBold, damage::Garbage, "cannot be read as a font"},
      {"zero line height", "tahoma.ttf", kSmallTahoma, damage::ZeroLineHeight,
       "line height comes out at 0"},
  };
  for (const Case& c : cases) {
    SetUp();
    const fs::path path = folder_ / c.file;
    c.damage(path);
    std::optional<std::string> problem = FontFileProblem(folder_, c.wanted);
    ASSERT_TRUE(problem) << c.name;
    EXPECT_NE(problem->find(path.string()), std::string::npos) << c.name << ": " << *problem;
    EXPECT_NE(problem->find(c.says), std::string::npos) << c.name << ": " << *problem;
    if (fs::exists(path)) {
      EXPECT_FALSE(Font::Open({path, 0, c.wanted.weight >= 600}, c.wanted)) << c.name;
    }
  }
}

}  // namespace
}  // namespace morvane::gfx
