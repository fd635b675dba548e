/*
 * Pins down how fixed-capacity UTF-16 text cuts what does not fit and fills in %s, %d and %% from
 * a list of arguments.
 */
#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

TEST(FixedText, KeepsAtMostCapacityMinusOneUnits) {
  Text40 name(std::u16string(39, u'a'));
  EXPECT_EQ(name.Length(), 39u);
  name.Assign(std::u16string(45, u'b'));
  EXPECT_EQ(name.View(), std::u16string(39, u'b'));
  EXPECT_EQ(name.CStr()[39], u'\0');

  // Append fills only the room left: 3 units are there, so 36 of the 50 go in.
  Text40 grown(u"abc");
  grown.Append(std::u16string(50, u'x'));
  EXPECT_EQ(grown.Length(), 39u);
  EXPECT_EQ(grown.View().substr(0, 4), u"abcx");
}

TEST(FixedText, FormatsNumbersTextsAndPercent) {
  Text300 out;
  out.Format(u"Met with %s in %s", {u"Ana Vos", u"Lyon"});
  EXPECT_EQ(out, u"Met with Ana Vos in Lyon");
  out.Format(u"a_%d.bmp", {76});
  EXPECT_EQ(out, u"a_76.bmp");
  out.Format(u"%d%% of %d", {-1, 2});
  EXPECT_EQ(out, u"-1% of 2");
  // A conversion without a matching argument stays as written.
  out.Format(u"%s and %d", {u"x"});
  EXPECT_EQ(out, u"x and %d");
}

TEST(FixedText, FormatIsCutAtTheCapacity) {
  FixedText<5> small;
  // Capacity 5 leaves room for 4 units, so the second argument is cut after its d.
  small.Format(u"%s%s", {u"abc", u"def"});
  EXPECT_EQ(small, u"abcd");
}

}  // namespace
}  // namespace morvane
