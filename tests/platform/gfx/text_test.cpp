/*
 * Renders text with the shipped fonts onto small bitmaps and judges it by where the ink falls and
 * how dark it is, not by stored pictures. Font lookup and sizing are tested first, since the
 * drawing tests build on them. Drawing is then checked for position, weight, anti-aliasing,
 * background, wrapping in a box and line ends. FitToWidth is tested on strings alone, with widths
 * measured by the same font that does the fitting.
 */
#include "platform/gfx/text.h"

#include <gtest/gtest.h>

#include "platform/gfx/font_finder.h"
#include "platform/gfx/shared_font.h"
#include "platform/gfx/surface.h"
#include "tests/support/shipped_fonts.h"

namespace morvane::gfx {
namespace {

// The rows of `b` that hold any pixel other than white.
Rect InkBounds(const Bitmap& b) {
  // Starts inside out, so the first inked pixel sets all four sides. Right and bottom are
  // exclusive, and a blank bitmap gives back this inverted rectangle, with left greater than
  // right.
  Rect ink{b.Width(), b.Height(), 0, 0};
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      if (b.At(x, y) != kWhite)
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
               std::max(ink.bottom, y + 1)};
    }
  }
  return ink;
}

// Looks at the lowest colour byte alone, which is enough for black or grey ink, where the channels
// are equal.
int DarkPixels(const Bitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) n += (b.At(x, y) & 0xFF) < 128;
  }
  return n;
}

TEST(FontFinder, FacesResolveToTheirStandIns) {
  std::optional<FontFile> arial = FindFontFile(testing::ShippedFonts(), "Arial", false);
  ASSERT_TRUE(arial);
  EXPECT_EQ(arial->path.filename(), "LiberationSans-Regular.ttf");
  std::optional<FontFile> arialBold = FindFontFile(testing::ShippedFonts(), "Arial", true);
  ASSERT_TRUE(arialBold);
  EXPECT_EQ(arialBold->path.filename(), "LiberationSans-Bold.ttf");
  EXPECT_TRUE(arialBold->bold);
  std::optional<FontFile> tahoma = FindFontFile(testing::ShippedFonts(), "Tahoma", false);
  ASSERT_TRUE(tahoma);
  EXPECT_EQ(tahoma->path.filename(), "tahoma.ttf");
  // An unknown face still resolves to some font file instead of failing.
  EXPECT_TRUE(FindFontFile(testing::ShippedFonts(), "No Such Face At All", false));
}

TEST(Font, HeightsFollowTheDescription) {
  EXPECT_EQ(FontHeightForPoints(7, kPixelsPerInch), -9);
  EXPECT_EQ(FontHeightForPoints(8, kPixelsPerInch), -10);
  EXPECT_EQ(FontHeightForPoints(10, kPixelsPerInch), -13);
  std::optional<Font> character = Font::Create(testing::ShippedFonts(), {"Arial", -10, 0});
  ASSERT_TRUE(character);
  // A negative height gives the size of the character itself, so -10 means an em of 10 pixels.
  EXPECT_EQ(character->EmPixels(), 10);
  // A positive height is the whole cell, so the character is smaller.
  std::optional<Font> cell = Font::Create(testing::ShippedFonts(), {"Arial", 10, 0});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->LineHeight(), 10);
  EXPECT_LT(cell->EmPixels(), 10);
  // Extreme heights are held to a sane size rather than overflowing.
  EXPECT_TRUE(Font::Create(testing::ShippedFonts(), {"Arial", std::numeric_limits<int>::min(), 0}));
}

TEST(Text, LineStartsAtItsTopLeftCornerInBlack) {
  Bitmap b(100, 30);
  Surface s(b);
  s.SetBackground(TextBackground::kTransparent);
  ASSERT_TRUE(
      DrawTextLine(s, testing::ShippedFonts(), FontSpec{"Arial", -10, 0}, {5, 7}, u"Hello"));
  Rect ink = InkBounds(b);
  // Glyphs carry a little space of their own at the left, so the ink may start up to two pixels
  // after x = 5.
  EXPECT_GE(ink.left, 5);
  EXPECT_LE(ink.left, 7);
  EXPECT_GE(ink.top, 7);
  EXPECT_LE(ink.bottom, 7 + 12);
  EXPECT_GT(DarkPixels(b), 10);
}

TEST(Text, SameTextSamePixelsAndBoldIsHeavier) {
  auto draw = [](int weight) {
    Bitmap b(120, 20);
    Surface s(b);
    DrawTextLine(s, testing::ShippedFonts(), FontSpec{"Arial", -10, weight}, {0, 0},
                 u"Agent Morvane 1998");
    return b;
  };
  // Two separate drawings must match pixel for pixel, so nothing kept from the first may change
  // the second.
  EXPECT_EQ(draw(0), draw(0));
  EXPECT_GT(DarkPixels(draw(kBoldWeight)), DarkPixels(draw(0)));
}

// Without anti-aliasing every glyph pixel is either the text colour or left as it was.
TEST(Text, OneBitFontsDrawOnlyFullInk) {
  auto greys = [](bool antialiased) {
    Bitmap b(120, 20);
    Surface s(b);
    DrawTextLine(s, testing::ShippedFonts(), FontSpec{"Arial", -9, 0, antialiased}, {0, 0},
                 u"Agent Morvane 1998");
    int n = 0;
    for (int y = 0; y < b.Height(); ++y) {
      for (int x = 0; x < b.Width(); ++x) n += b.At(x, y) != kWhite && b.At(x, y) != kBlack;
    }
    // Guards against an empty pass: a bitmap with no text at all would have no greys either. It is
    // an EXPECT because ASSERT macros cannot be used in a lambda that returns a value.
    EXPECT_GT(DarkPixels(b), 0);
    return n;
  };
  EXPECT_EQ(greys(false), 0);
  EXPECT_GT(greys(true), 0);
}

TEST(Text, OpaqueBackgroundFillsTheCellsTransparentLeavesThem) {
  const Color grey = Rgb(100, 100, 100);
  for (TextBackground mode : {TextBackground::kOpaque, TextBackground::kTransparent}) {
    Bitmap b(100, 40, grey);
    Surface s(b);
    s.SetBackground(mode);
    DrawTextInBox(s, testing::ShippedFonts(), FontSpec{"Arial", -10, 0}, {0, 0, 100, 40}, u"Memo");
    // (1, 1) lies in the cell of the first letter: white when the cells are filled, and not white
    // when they are left alone.
    EXPECT_EQ(b.At(1, 1) == kWhite, mode == TextBackground::kOpaque);
    // (90, 1) is beyond the end of the short text, so even opaque mode fills just the cells of the
    // text and not the whole box.
    EXPECT_EQ(b.At(90, 1), grey);
  }
}

// Only whole lines: one whose foot would pass the box's bottom is left out, however far its
// top lies inside.
TEST(Text, WrappedParagraphShowsOnlyTheLinesTheBoxHolds) {
  const FontSpec spec{"Arial", -10, 0};
  const Font* font = SharedFont(testing::ShippedFonts(), spec);
  ASSERT_TRUE(font);
  const int h = font->LineHeight();
  const std::u16string_view report =
      u"A long report from the field office that runs well past the small box it is given, "
      u"line after line after line.";
  // Box heights of 2h, 2h + 1 and 3h - 1: even the last, a single row short of three lines, shows
  // two.
  for (int extra : {0, 1, h - 1}) {
    SCOPED_TRACE(extra);
    Bitmap b(240, 240);
    Surface s(b);
    const Rect box{10, 20, 110, 20 + 2 * h + extra};
    DrawTextInBox(s, testing::ShippedFonts(), spec, box, report);
    Rect ink = InkBounds(b);
    EXPECT_GE(ink.left, box.left);
    EXPECT_GE(ink.top, box.top);
    EXPECT_LE(ink.right, box.right);
    EXPECT_LE(ink.bottom, box.top + 2 * h);  // two lines, the third left out
    // Ink below the first line proves that the second was drawn.
    EXPECT_GT(ink.bottom, box.top + h);
  }
}

TEST(Text, FitToWidthCutsWithAnEllipsisBetweenCharacters) {
  const Font* font = SharedFont(testing::ShippedFonts(), FontSpec{"Tahoma", -11, 0});
  ASSERT_TRUE(font);
  const std::u16string name = u"Santiago de Compostela";
  // A text exactly as wide as the limit is returned unchanged.
  EXPECT_EQ(FitToWidth(*font, name, font->TextWidth(name)), name);
  // From a width that fits a known cut down to 0, where even the ellipsis is too wide.
  for (int width : {font->TextWidth(u"Santiago de\u2026"), 60, 12, 0}) {
    SCOPED_TRACE(width);
    std::u16string fitted = FitToWidth(*font, name, width);
    EXPECT_EQ(fitted.back(), u'\u2026');
    // The lone ellipsis is the shortest answer and may exceed the width.
    EXPECT_TRUE(fitted.size() == 1 || font->TextWidth(fitted) <= width);
    EXPECT_EQ(name.substr(0, fitted.size() - 1), fitted.substr(0, fitted.size() - 1));
    // The cut leaves no space before the ellipsis. With the ellipsis alone, index 0 is used, as
    // size - 2 would wrap around.
    EXPECT_NE(fitted[fitted.size() > 1 ? fitted.size() - 2 : 0], u' ');
  }
  EXPECT_EQ(FitToWidth(*font, name, font->TextWidth(u"Santiago de\u2026")), u"Santiago de\u2026");
  // A character beyond the Basic Multilingual Plane is kept or dropped whole.
  const std::u16string wide = u"ab\U0001F600\U0001F600\U0001F600";
  // Stops one pixel short of the full width, so each round has to cut.
  for (int width = 0; width < font->TextWidth(wide); ++width) {
    std::u16string fitted = FitToWidth(*font, wide, width);
    // Nothing stands before a lone ellipsis.
    if (fitted.size() < 2) continue;
    const char16_t before = fitted[fitted.size() - 2];
    // D800 to DBFF are the first halves of surrogate pairs; one just before the ellipsis would
    // mean its second half was cut off.
    EXPECT_FALSE(before >= 0xD800 && before <= 0xDBFF) << width;
  }
}

TEST(Text, CrLfStartsANewLine) {
  auto lines = [](std::u16string_view text) {
    Bitmap b(200, 60);
    Surface s(b);
    DrawTextInBox(s, testing::ShippedFonts(), FontSpec{"Arial", -10, 0}, {0, 0, 200, 60}, text);
    return InkBounds(b);
  };
  Rect one = lines(u"Paris");
  Rect two = lines(u"Paris\r\nParis");
  // Equal right edges show that the CR and LF add no visible glyphs to the first line.
  EXPECT_EQ(two.right, one.right);
  EXPECT_GT(two.bottom, one.bottom + 8);
}

TEST(Text, EmptyBoxOrTextDrawsNothing) {
  // A colour that is neither white nor black, so that a stray background fill would show as well
  // as stray ink.
  Bitmap b(50, 50, Rgb(1, 2, 3));
  const Bitmap before = b;
  Surface s(b);
  DrawTextInBox(s, testing::ShippedFonts(), FontSpec{"Arial", -10, 0}, {0, 0, 0, 0},
                u"Nothing shows");
  DrawTextInBox(s, testing::ShippedFonts(), FontSpec{"Arial", -10, 0}, {0, 0, 50, 50}, u"");
  DrawTextLine(s, testing::ShippedFonts(), FontSpec{"Arial", -10, 0}, {0, 0}, u"");
  EXPECT_EQ(b, before);
}

}  // namespace
}  // namespace morvane::gfx
