/*
 * Tests line breaking without any font: the measuring function passed to WrapLines counts UTF-16
 * units, so a width is simply a number of characters. The default mode lets a long word overrun
 * the width, while LongWords::kBreak splits it.
 */
#include "platform/gfx/text_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane::gfx {
namespace {

// One pixel per character keeps the expected breaks readable.
std::vector<std::u16string> Wrap(std::u16string_view text, int width) {
  auto lines = WrapLines(text, width, [](std::u16string_view s) { return int(s.size()); });
  return {lines.begin(), lines.end()};
}

using Lines = std::vector<std::u16string>;

TEST(WrapLines, BreaksBetweenWordsDroppingTheSpacesAtTheBreak) {
  struct Case {
    std::u16string text;
    int width;
    Lines lines;
  };
  // "one two" is exactly 7 wide and fits. Spaces at a break vanish, however many, but leading ones
  // stay and count towards the width. Empty text still gives one empty line.
  const Case cases[] = {
      {u"one two three", 100, {u"one two three"}},
      {u"one two three", 7, {u"one two", u"three"}},
      {u"one   two", 5, {u"one", u"two"}},
      {u"  indented start", 10, {u"  indented", u"start"}},
      {u"unbreakableword x", 4, {u"unbreakableword", u"x"}},
      {u"a b", 0, {u"a", u"b"}},
      {u"", 10, {u""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Wrap(c.text, c.width), c.lines) << std::string(c.text.begin(), c.text.end());
  }
}

// CR LF counts as one line end, and a lone CR or LF works too. A line end at the very end adds no
// empty line.
TEST(WrapLines, LineEndsStartNewLines) {
  EXPECT_EQ(Wrap(u"first\r\nsecond", 100), (Lines{u"first", u"second"}));
  EXPECT_EQ(Wrap(u"a\r\n\r\nb", 100), (Lines{u"a", u"", u"b"}));
  EXPECT_EQ(Wrap(u"a\nb\rc", 100), (Lines{u"a", u"b", u"c"}));
  EXPECT_EQ(Wrap(u"last\r\n", 100), (Lines{u"last"}));
  EXPECT_EQ(Wrap(u"long line here\r\nx", 9), (Lines{u"long line", u"here", u"x"}));
}

TEST(WrapLines, LongWordsBreakAfterTheLastCharacterThatFitsWhenAsked) {
  auto wrap = [](std::u16string_view text, int width) {
    auto lines = WrapLines(
        text, width, [](std::u16string_view s) { return int(s.size()); }, LongWords::kBreak);
    return Lines(lines.begin(), lines.end());
  };
  // The leftover "d" stays alone because the next word does not fit beside it.
  EXPECT_EQ(wrap(u"named abcdefghij is there", 4),
            (Lines{u"name", u"d", u"abcd", u"efgh", u"ij", u"is", u"ther", u"e"}));
  EXPECT_EQ(wrap(u"one two", 7), (Lines{u"one two"}));
  // At width 0 each line still takes one character, so the wrapping moves forward.
  EXPECT_EQ(wrap(u"abc", 0), (Lines{u"a", u"b", u"c"}));
  // A surrogate pair stays whole, even alone on a line too narrow for it.
  EXPECT_EQ(wrap(u"a\U0001F600b", 1), (Lines{u"a", u"\U0001F600", u"b"}));
  // The pair measures 2, so it fits alone but not after "a".
  EXPECT_EQ(wrap(u"a\U0001F600b", 2), (Lines{u"a", u"\U0001F600", u"b"}));
}

}  // namespace
}  // namespace morvane::gfx
