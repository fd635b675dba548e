#include "ui/draw/draw.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "platform/gfx/text.h"
#include "platform/sound/recording_sound_player.h"
#include "tests/platform/bmp_bytes.h"
#include "tests/support/shipped_fonts.h"

namespace morvane::ui {
namespace {

using gfx::Bitmap;
using gfx::Rgb;

constexpr gfx::Color kRed = Rgb(255, 0, 0);
constexpr gfx::Color kNearWhite = Rgb(254, 255, 255);
constexpr gfx::Color kGrey = Rgb(90, 90, 90);

// Row y of the tall picture has its own colour, so a shown row tells which it is.
gfx::Color TallRowColour(int y) {
  return Rgb(0, y / 256, y % 256);
}

class DrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Bitmap keyed(3, 1);
    keyed.Set(0, 0, gfx::kWhite);
    keyed.Set(1, 0, kNearWhite);
    keyed.Set(2, 0, gfx::kBlack);
    gfx::testing::WriteBytes(Dir() / "keyed.bmp", gfx::testing::Bmp24(keyed));
    Bitmap tall(240, 2500);
    for (int y = 0; y < tall.Height(); ++y) {
      for (int x = 0; x < tall.Width(); ++x) tall.Set(x, y, TallRowColour(y));
    }
    gfx::testing::WriteBytes(Dir() / "instructions.bmp", gfx::testing::Bmp24(tall));
    // Text is drawn with the data folder's own fonts: the shipped ones.
    std::filesystem::copy(testing::ShippedFonts(), Dir() / "fonts",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }
  // A folder of this run's own: tests run in parallel, each in a process of its own, and
  // one must not read a picture while another writes it.
  static std::filesystem::path Dir() {
    return std::filesystem::path(MORVANE_TEST_TMP_DIR) / "draw_data" / std::to_string(::getpid());
  }

  DataFolder data_{Dir()};
  Bitmap frame_{gfx::kScreenWidth, gfx::kScreenHeight, kGrey};
  gfx::Surface surface_{frame_};
  DrawContext dc_{surface_, data_};
};

TEST_F(DrawTest, MissingPictureDrawsNothing) {
  const Bitmap before = frame_;
  EXPECT_EQ(DrawBitmap(dc_, u"no_such.bmp", 0, 0), 0);
  EXPECT_EQ(DrawKeyedBitmap(dc_, u"no_such.bmp", 0, 0), 0);
  EXPECT_EQ(DrawBitmap(dc_, u"../keyed.bmp", 0, 0), 0);
  EXPECT_FALSE(LoadDataBitmap(data_, u"no_such.bmp"));
  EXPECT_EQ(frame_, before);
}

// A line holds one pixel per step along its longer axis, both ends included, in any
// direction; what lies off the surface is left out.
TEST_F(DrawTest, LineRunsFromEndToEnd) {
  struct Case {
    gfx::Point from, to;
    int pixels;
  };
  for (const Case& c : {Case{{2, 3}, {9, 5}, 8}, Case{{9, 5}, {2, 3}, 8}, Case{{4, 1}, {4, 1}, 1},
                        Case{{5, 9}, {3, 2}, 8}, Case{{-5, 2}, {3, 2}, 4}}) {
    frame_ = Bitmap(gfx::kScreenWidth, gfx::kScreenHeight, kGrey);
    DrawLine(dc_, c.from, c.to);
    int black = 0;
    for (int y = 0; y < frame_.Height(); ++y) {
      for (int x = 0; x < frame_.Width(); ++x) black += frame_.At(x, y) == gfx::kBlack;
    }
    EXPECT_EQ(black, c.pixels);
    EXPECT_EQ(frame_.At(c.to.x, c.to.y), gfx::kBlack);
  }
}

TEST_F(DrawTest, KeyedCopyLeavesOutPureWhiteOnly) {
  EXPECT_EQ(DrawKeyedBitmap(dc_, u"keyed.bmp", 10, 20), 1);
  EXPECT_EQ(frame_.At(10, 20), kGrey);
  EXPECT_EQ(frame_.At(11, 20), kNearWhite);
  EXPECT_EQ(frame_.At(12, 20), gfx::kBlack);
  EXPECT_EQ(DrawBitmap(dc_, u"keyed.bmp", 10, 20), 1);
  EXPECT_EQ(frame_.At(10, 20), gfx::kWhite);
}

// Pictures are kept decoded between draws, yet a file changed on disk while the game runs
// shows at its next draw, however it was changed.
TEST_F(DrawTest, PictureChangedOnDiskShowsAtItsNextDraw) {
  const std::filesystem::path file = Dir() / "changing.bmp";
  auto write = [&](gfx::Color colour, int width) {
    gfx::testing::WriteBytes(file, gfx::testing::Bmp24(Bitmap(width, 1, colour)));
  };
  auto shown = [&] { return DrawBitmap(dc_, u"changing.bmp", 0, 0) == 1 ? frame_.At(0, 0) : 0u; };
  write(kRed, 2);
  // Dated back as an installed picture is: only a file that old is kept between draws.
  const auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(file, time);
  EXPECT_EQ(shown(), kRed);
  EXPECT_EQ(shown(), kRed);

  // Rewritten in place with the same size: only the modification time tells.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      << gfx::testing::Bmp24(Bitmap(2, 1, gfx::kBlack));
  std::filesystem::last_write_time(file, time + std::chrono::seconds(1));
  EXPECT_EQ(shown(), gfx::kBlack);

  // Replaced by another file, as an editor saves: a new inode.
  const std::filesystem::path other = Dir() / "changing.tmp";
  gfx::testing::WriteBytes(other, gfx::testing::Bmp24(Bitmap(2, 1, kNearWhite)));
  std::filesystem::last_write_time(other, time + std::chrono::seconds(1));
  std::filesystem::rename(other, file);
  EXPECT_EQ(shown(), kNearWhite);

  // Damaged, then removed, then back: nothing is drawn from a stale copy meanwhile.
  gfx::testing::WriteBytes(file, "BM damaged");
  EXPECT_EQ(DrawBitmap(dc_, u"changing.bmp", 0, 0), 0);
  std::filesystem::remove(file);
  EXPECT_EQ(DrawBitmap(dc_, u"changing.bmp", 0, 0), 0);
  EXPECT_FALSE(LoadDataBitmap(data_, u"changing.bmp"));
  write(kRed, 3);
  EXPECT_EQ(shown(), kRed);

  // Written again within the same tick of the file system's clock, stamp and all: a file that
  // young was not kept.
  const auto written = std::filesystem::last_write_time(file);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      << gfx::testing::Bmp24(Bitmap(3, 1, gfx::kBlack));
  std::filesystem::last_write_time(file, written);
  EXPECT_EQ(shown(), gfx::kBlack);
}

TEST_F(DrawTest, TallPictureScrolledUpShowsItsLaterRows) {
  gfx::Surface window(frame_, {0, 0}, {{0, 0, 240, 240}});
  DrawContext dc{window, data_};
  EXPECT_EQ(DrawBitmap(dc, u"instructions.bmp", 0, -100), 1);
  EXPECT_EQ(frame_.At(0, 0), TallRowColour(100));
  EXPECT_EQ(frame_.At(239, 239), TallRowColour(339));
  EXPECT_EQ(frame_.At(0, 240), kGrey);
}

// The text a font made to `font` draws, for comparing with the primitives.
Bitmap Reference(const gfx::FontSpec& font, std::u16string_view text, const gfx::Rect* box) {
  Bitmap b(gfx::kScreenWidth, gfx::kScreenHeight, kGrey);
  gfx::Surface s(b);
  s.SetBackground(gfx::TextBackground::kTransparent);
  if (box != nullptr) {
    gfx::DrawTextInBox(s, testing::ShippedFonts(), font, *box, text);
  } else {
    gfx::DrawTextLine(s, testing::ShippedFonts(), font, {5, 5}, text);
  }
  return b;
}

TEST_F(DrawTest, TextAtHeightAndWeightFromPointsAndBold) {
  struct Case {
    int points;
    int bold;
    gfx::FontSpec font;
  };
  const Case cases[] = {
      {7, 0, {"Arial", -9, 0, false}},  // below 8 points: crisp one-bit glyphs
      {8, 0, {"Arial", -10, 0}},
      {10, 1, {"Arial", -13, gfx::kBoldWeight}},
      {8, 2, {"Arial", -10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points * 10 + c.bold);
    frame_ = Bitmap(gfx::kScreenWidth, gfx::kScreenHeight, kGrey);
    DrawTextAt(dc_, 5, 5, u"Rome, 12 May", c.points, c.bold);
    EXPECT_EQ(frame_, Reference(c.font, u"Rome, 12 May", nullptr));
    EXPECT_EQ(surface_.Background(), gfx::TextBackground::kTransparent);
  }
}

TEST_F(DrawTest, CentredTextStartsHalfItsWidthLeftOfTheCentre) {
  const gfx::FontSpec spec{"Arial", -9, 0, false};
  std::optional<gfx::Font> font = gfx::Font::Create(testing::ShippedFonts(), spec);
  ASSERT_TRUE(font);
  const int width = font->TextWidth(u"September");
  DrawCentredTextAt(dc_, 5 + width / 2, 5, std::u16string_view(u"September\0junk", 14), 7, 0);
  EXPECT_EQ(frame_, Reference(spec, u"September", nullptr));
}

TEST_F(DrawTest, TextEndsAtItsTerminator) {
  DrawTextAt(dc_, 5, 5, std::u16string_view(u"Rome\0junk", 9), 8, 0);
  EXPECT_EQ(frame_, Reference({"Arial", -10, 0}, u"Rome", nullptr));
}

TEST_F(DrawTest, WrappedTextIsEightPointArialCutAtTheRectangle) {
  const gfx::Rect reader{40, 60, 195, 220};
  const std::u16string text =
      u"Re: meeting\r\nThe subject met a contact at the harbour and left by the night "
      u"train. More follows.";
  DrawWrappedText(dc_, text, reader, true);
  EXPECT_EQ(frame_, Reference({"Arial", -10, 0}, text, &reader));
}

TEST_F(DrawTest, WrappedTextOnWhiteUnlessTransparent) {
  DrawWrappedText(dc_, u"Memo", {0, 0, 100, 50}, false);
  EXPECT_EQ(frame_.At(0, 0), gfx::kWhite);
  EXPECT_EQ(surface_.Background(), gfx::TextBackground::kOpaque);
}

TEST_F(DrawTest, EmptyRectangleShowsNothing) {
  const Bitmap before = frame_;
  DrawWrappedText(dc_, u"A news picture has no text", {0, 0, 0, 0}, false);
  EXPECT_EQ(frame_, before);
}

TEST_F(DrawTest, WavesArePlayedInOrderMissingOnesToo) {
  sound::RecordingSoundPlayer player;
  PlayWave(data_, player, u"click.wav");
  PlayWave(data_, player, u"flip_paper.wav");
  EXPECT_EQ(player.Played(), (std::vector<std::string>{"click.wav", "flip_paper.wav"}));
}

}  // namespace
}  // namespace morvane::ui
