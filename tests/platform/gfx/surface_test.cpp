/*
 * Draws on small bitmaps through a Surface and checks the resulting pixels by position and by
 * count. The counts catch stray or missing pixels that a few single probes would pass over.
 * Between them the tests cover the window origin, the clip region, block copies, outlines and mask
 * blending.
 */
#include "platform/gfx/surface.h"

#include <gtest/gtest.h>

namespace morvane::gfx {
namespace {

constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kNearWhite = Rgb(254, 255, 255);

// The comparison adds 1 for each match, so the result is the number of pixels of exactly this
// colour.
int CountPixels(const Bitmap& b, Color c) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) n += b.At(x, y) == c;
  }
  return n;
}

TEST(Surface, DrawsInWindowCoordinatesOnlyInsideTheClipRegion) {
  Bitmap frame(kScreenWidth, kScreenHeight);
  // A window at (10, 240) repainting two overlapping parts of itself.
  Surface s(frame, {10, 240}, {{10, 240, 30, 250}, {20, 245, 40, 260}});
  s.FillRect({-100, -100, 1000, 1000}, kRed);
  // The parts cover 200 and 300 pixels and share 10 by 5, so 450 are red. The clip rectangles are
  // in frame coordinates, while the fill is in window coordinates.
  EXPECT_EQ(CountPixels(frame, kRed), 20 * 10 + 20 * 15 - 10 * 5);
  EXPECT_EQ(frame.At(10, 240), kRed);
  EXPECT_EQ(frame.At(9, 240), kWhite);
  EXPECT_EQ(s.PixelAt({0, 0}), kRed);
  // Window point (29, 19) is frame point (39, 259), the last pixel of the second part, as right
  // and bottom edges are exclusive.
  EXPECT_TRUE(s.Visible({29, 19}));
  EXPECT_FALSE(s.Visible({31, 0}));
}

TEST(Surface, ClipRegionIsCutToTheBitmap) {
  Bitmap frame(4, 4);
  Surface s(frame, {-2, -2}, {{-10, -10, 100, 100}});
  s.FillRect({0, 0, 100, 100}, kBlack);
  EXPECT_EQ(CountPixels(frame, kBlack), 16);
  // Off the bitmap, a write is dropped and a read answers white.
  s.SetPixel({200, 200}, kRed);
  EXPECT_EQ(s.PixelAt({200, 200}), kWhite);
}

TEST(Surface, ClippedToNarrowsTheRegion) {
  Bitmap frame(20, 20);
  // The narrowing rectangle is in window coordinates: with the origin at (5, 5) it leaves columns
  // 5 to 7 and rows 5 and 6, six pixels.
  Surface s = Surface(frame, {5, 5}, {{0, 0, 20, 20}}).ClippedTo({0, 0, 3, 2});
  s.FillRect({0, 0, 20, 20}, kBlack);
  EXPECT_EQ(CountPixels(frame, kBlack), 6);
  EXPECT_EQ(frame.At(5, 5), kBlack);
}

TEST(Surface, BlitCopiesTheSourceBlockCutToTheSource) {
  Bitmap src(3, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) src.Set(x, y, Rgb(x, y, 7));
  }
  Bitmap frame(10, 10, kRed);
  Surface s(frame);
  // The block's corner (-1, -1) belongs at (2, 2), so source pixel (0, 0) lands at (3, 3). The
  // part outside the source leaves the frame red.
  s.Blit(src, {-1, -1, 3, 3}, {2, 2});
  EXPECT_EQ(frame.At(3, 3), Rgb(0, 0, 7));
  EXPECT_EQ(frame.At(5, 5), Rgb(2, 2, 7));
  EXPECT_EQ(frame.At(2, 2), kRed);
  EXPECT_EQ(CountPixels(frame, kRed), 100 - 9);
}

TEST(Surface, KeyedBlitLeavesOutExactWhiteOnly) {
  Bitmap src(3, 1);
  src.Set(0, 0, kWhite);
  src.Set(1, 0, kNearWhite);
  src.Set(2, 0, kBlack);
  Bitmap frame(3, 1, kRed);
  Surface(frame).BlitKeyed(src, src.Bounds(), {0, 0});
  EXPECT_EQ(frame.At(0, 0), kRed);
  EXPECT_EQ(frame.At(1, 0), kNearWhite);
  EXPECT_EQ(frame.At(2, 0), kBlack);
}

TEST(Surface, FrameRectHasBlackOutlineAndWhiteInside) {
  Bitmap frame(6, 6, kRed);
  Surface(frame).FrameRect({1, 1, 5, 5});
  EXPECT_EQ(frame.At(0, 0), kRed);
  EXPECT_EQ(frame.At(1, 1), kBlack);
  EXPECT_EQ(frame.At(4, 2), kBlack);
  EXPECT_EQ(frame.At(2, 2), kWhite);
  // A 4 by 4 square less its 2 by 2 inside.
  EXPECT_EQ(CountPixels(frame, kBlack), 12);
}

TEST(Surface, BlendMaskMixesOncePerPixelEvenWithOverlappingClips) {
  Bitmap frame(2, 1);
  Surface s(frame, {0, 0}, {{0, 0, 2, 1}, {0, 0, 2, 1}});
  const std::uint8_t mask[] = {255, 128};
  s.BlendMask(mask, 2, 1, 2, {0, 0}, kBlack);
  EXPECT_EQ(frame.At(0, 0), kBlack);
  // One half-strength pass takes white from 255 to 127; a second pass for the repeated clip would
  // darken it to about 63.
  EXPECT_EQ(frame.At(1, 0), Rgb(127, 127, 127));
}

}  // namespace
}  // namespace morvane::gfx
