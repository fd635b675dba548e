#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/window/frame_layout.h"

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
  EXPECT_EQ(LayOutFrame({1920, 1080}, {1920, 1080}, 16), (FrameLayout{3, {600, 60}}));
}

// The scale a window or a display holds: the whole frame, never less than 1, never past the cap.
TEST(FrameLayoutTest, FittingScaleIsTheLargestWholeFrameThatFits) {
  struct Case {
    Size area;
    int cap;
    int expect;
  };
  const Case cases[] = {
      {{1024, 768}, 16, 2}, {{1920, 1080}, 16, 3}, {{700, 700}, 16, 2},
      {{959, 1279}, 16, 3}, {{960, 1280}, 16, 4},  {{960, 1280}, 3, 3},
      {{100, 100}, 16, 1},  {{0, 0}, 16, 1},       {{5000, 6000}, 16, 16},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FittingScale(c.area, c.cap), c.expect) << c.area.width << " x " << c.area.height;
}

}  // namespace
}  // namespace morvane::window
