/*
 * Checks UTF-8 and UTF-16 conversion both ways: valid text survives, and malformed input turns
 * into U+FFFD.
 */
#include "base/utf.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Utf, RoundTripsAcrossThePlanes) {
  // The emoji lies above U+FFFF, so it takes a surrogate pair.
  std::u16string text = u"Zoë Ñúñez – 東京 \U0001F600";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
}

TEST(Utf, MalformedBytesBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    // C0 AF yields one replacement for each byte, not one for the pair.
    std::u16string expected;
  } cases[] = {
      {"a\xC3", u"a\uFFFD"},                    // cut sequence at the end
      {"\xC3(", u"\uFFFD("},                    // bad continuation
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // over-long form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xFF", u"\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.bytes), c.expected) << c.bytes;
}

TEST(Utf, LoneSurrogateIsWrittenAsReplacement) {
  // EF BF BD is U+FFFD in UTF-8.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace morvane
