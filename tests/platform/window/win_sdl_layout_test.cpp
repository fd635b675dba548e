#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/window/frame_layout.h"
#include "platform/window/window_place.h"

namespace morvane::window {
namespace {

TEST(FrameLayoutTest, WindowPixelsMapToFramePixels) {
  struct Case {
    const char* what;
    Size window, drawable;
    int scale;
    gfx::Point at;
    bool clamp;
    std::optional<gfx::Point> expect;
  };
  const Case cases[] = {
      {"scale 1", {240, 320}, {240, 320}, 1, {10, 20}, false, gfx::Point{10, 20}},
      {"scale 3", {720, 960}, {720, 960}, 3, {719, 959}, false, gfx::Point{239, 319}},
      {"scale 3, pixel block", {720, 960}, {720, 960}, 3, {5, 8}, false, gfx::Point{1, 2}},
      {"high DPI drawable", {480, 640}, {960, 1280}, 2, {479, 1}, false, gfx::Point{239, 0}},
      {"letter-box left", {1920, 1080}, {1920, 1080}, 16, {500, 500}, false, std::nullopt},
      {"letter-box inside",
       {1920, 1080},
       {1920, 1080},
       16,
       {600 + 3 * 10 + 1, 60 + 3 * 20},
       false,
       gfx::Point{10, 20}},
      {"just left of the frame", {1920, 1080}, {1920, 1080}, 16, {599, 500}, false, std::nullopt},
      {"drag clamped", {1920, 1080}, {1920, 1080}, 16, {10, 5000}, true, gfx::Point{0, 319}},
      {"window smaller than the frame: centred",
       {100, 100},
       {100, 100},
       2,
       {50, 50},
       false,
       gfx::Point{120, 160}},
      {"empty window", {0, 0}, {0, 0}, 1, {0, 0}, false, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowToFrame(c.at, c.window, c.drawable, c.scale, c.clamp), c.expect) << c.what;
  // Full screen 1920 × 1080 holds the frame three times: centred with bars left and right.
  EXPECT_EQ(LayOutFrame({1920, 1080}, {1920, 1080}, 16), (FrameLayout{3, {600, 60}, {720, 960}}));
}

// Fitted, the picture is the largest of the frame's shape the drawable holds, scaled up by the
// smallest whole number that reaches it and smoothed down from there; where that number is
// exact nothing is smoothed, and a drawable smaller than the frame shows it whole.
TEST(FrameLayoutTest, FitFillsTheDrawableAndMapsClicksOnIt) {
  struct Case {
    const char* what;
    Size drawable;
    FrameLayout expect;
    bool smoothed;
  };
  const Case cases[] = {
      {"netbook full screen", {1024, 600}, {2, {287, 0}, {450, 600}}, true},
      {"4K full screen", {3840, 2160}, {7, {1110, 0}, {1620, 2160}}, true},
      {"narrow window", {300, 1000}, {2, {0, 300}, {300, 400}}, true},
      {"exactly three times", {720, 960}, {3, {0, 0}, {720, 960}}, false},
      {"smaller than the frame", {100, 100}, {1, {-70, -110}, {240, 320}}, false},
  };
  for (const Case& c : cases) {
    FrameLayout l = LayOutFrame(c.drawable, c.drawable, 1, ScalingMode::kFit);
    EXPECT_EQ(l, c.expect) << c.what;
    EXPECT_EQ(l.Smoothed(), c.smoothed) << c.what;
  }
  // 600 / 320 drawable pixels a frame pixel: the last frame pixel and the first beyond it.
  const Size netbook{1024, 600};
  EXPECT_EQ(WindowToFrame({287 + 449, 599}, netbook, netbook, 1, false, ScalingMode::kFit),
            (gfx::Point{239, 319}));
  EXPECT_EQ(WindowToFrame({287 + 450, 300}, netbook, netbook, 1, false, ScalingMode::kFit),
            std::nullopt);
  EXPECT_EQ(WindowToFrame({286, 300}, netbook, netbook, 1, false, ScalingMode::kFit), std::nullopt);
  EXPECT_EQ(WindowToFrame({287 + 225, 300}, netbook, netbook, 1, false, ScalingMode::kFit),
            (gfx::Point{120, 160}));
}

// The scale a window or a display holds: the whole frame, never less than 1, never past the cap.
TEST(FrameLayoutTest, FittingScaleIsTheLargestWholeFrameThatFits) {
  struct Case {
    Size area;
    int cap;
    int expect;
  };
  // The tighter side decides: 1024 / 240 gives 4 but 768 / 320 gives 2, so the scale is 2.
  const Case cases[] = {
      {{1024, 768}, 16, 2}, {{1920, 1080}, 16, 3}, {{700, 700}, 16, 2},
      {{959, 1279}, 16, 3}, {{960, 1280}, 16, 4},  {{960, 1280}, 3, 3},
      {{100, 100}, 16, 1},  {{0, 0}, 16, 1},       {{5000, 6000}, 16, 16},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FittingScale(c.area, c.cap), c.expect) << c.area.width << " x " << c.area.height;
}

// The window's place is kept as its size and, where it has one, its position; anything else in
// the file is no place.
TEST(WindowPlaceTest, PlaceIsKeptAndDamagedFilesAreRefused) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(MORVANE_TEST_TMP_DIR) / "window_place";
  fs::remove_all(dir);
  EXPECT_EQ(LoadPlace(dir), std::nullopt);
  const Place placed{{700, 500}, gfx::Point{-20, 10}};
  ASSERT_TRUE(SavePlace(dir, placed));
  EXPECT_EQ(LoadPlace(dir), placed);
  ASSERT_TRUE(SavePlace(dir, Place{{600, 700}}));
  EXPECT_EQ(LoadPlace(dir), (Place{{600, 700}}));
  for (const char* kept : {"700 500 10\n", "0 500\n", "700 -1\n", "seven 500\n", "700 500 1 2 3\n",
                           "700 500 99999999 0\n", ""}) {
    std::ofstream(dir / "window") << kept;
    EXPECT_EQ(LoadPlace(dir), std::nullopt) << kept;
  }
}

// Two screens side by side, 1024 x 768 and 1280 x 1024 to its right.
TEST(WindowPlaceTest, WindowOpensWhereItWasWhileAScreenHoldsIt) {
  const gfx::Rect screens[] = {{0, 0, 1024, 768}, {1024, 0, 2304, 1024}};
  struct Case {
    const char* what;
    std::optional<int> asked, remembered;
    std::optional<Place> last;
    Opening expect;
  };
  const Case cases[] = {
      {"first start: a margin left", {}, {}, {}, {2, {{480, 640}}}},
      {"remembered too large for the screen", {}, 16, {}, {2, {{480, 640}}}},
      {"where it was, at its size",
       {},
       2,
       Place{{700, 500}, gfx::Point{300, 200}},
       {1, {{700, 500}, gfx::Point{300, 200}}, true}},
      {"on the second screen, by its size",
       {},
       {},
       Place{{960, 1000}, gfx::Point{1100, 0}},
       {3, {{960, 1000}, gfx::Point{1100, 0}}, true}},
      {"a scale asked for, at its place",
       1,
       3,
       Place{{700, 500}, gfx::Point{300, 200}},
       {1, {{240, 320}, gfx::Point{300, 200}}}},
      {"its screen gone: at its size, centred on the first",
       {},
       {},
       Place{{480, 640}, gfx::Point{3000, 100}},
       {2, {{480, 640}}, true}},
      {"no position (Wayland)", {}, {}, Place{{600, 700}}, {2, {{600, 700}}, true}},
      {"larger than its screen now",
       {},
       1,
       Place{{1500, 900}, gfx::Point{0, 0}},
       {1, {{240, 320}, gfx::Point{0, 0}}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OpeningPlace(c.asked, c.remembered, c.last, screens), c.expect) << c.what;
}

}  // namespace
}  // namespace morvane::window
