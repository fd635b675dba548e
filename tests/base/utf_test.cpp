#include "base/utf.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Utf, RoundTripsAcrossThePlanes) {
  // The emoji lies above U+FFFF, so it takes a surrogate pair.
  std::u16string text = u"Zoë Ñúñez – 東京 \U0001F600";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
}

// The input ends where `bytes` ends; `beyond` lies in memory just past it, the rest of the
// sequence a decoder that read too far would find.
TEST(Utf, MalformedBytesBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string expected;
    std::string beyond = "";
  } cases[] = {
      {"a\xC3", u"a\uFFFD"},                            // cut sequence at the end
      {"a\xC3", u"a\uFFFD", "\xA9"},                    // cut short, the rest past the end
      {"\xE6\x9D", u"\uFFFD\uFFFD", "\xB1"},            // three bytes cut at two
      {"\xF0\x9F\x98", u"\uFFFD\uFFFD\uFFFD", "\x80"},  // four bytes cut at three
      {"\xC3(", u"\uFFFD("},                            // bad continuation
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                    // over-long form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},          // encoded surrogate
      {"\xFF", u"\uFFFD"},
  };
  for (const auto& c : cases) {
    const std::string memory = c.bytes + c.beyond;
    EXPECT_EQ(Utf8ToUtf16(std::string_view(memory).substr(0, c.bytes.size())), c.expected)
        << c.bytes;
  }
}

TEST(Utf, LoneSurrogateIsWrittenAsReplacement) {
  // EF BF BD is U+FFFD in UTF-8.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace morvane
