#include "ui/words/words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace morvane {
namespace {

// The page's sentences by key: the arguments go where each says, a count of one reads in the
// singular, the import's refusals read as the program's own, and an unknown key has none.
TEST(SentenceOf, PutsItsArgumentsInAndKnowsOnlyItsKeys) {
  struct Case {
    std::string_view key;
    ui::SentenceArguments arguments;
    std::optional<std::u16string_view> sentence;
  };
  const Case cases[] = {
      {"mission-not-kept",
       {u"the disk is full"},
       u"The mission could not be kept: the disk is full."},
      {"saves-imported", {u"1"}, u"1 saved mission imported."},
      {"saves-imported", {u"12"}, u"12 saved missions imported."},
      {"saves-and-records-exported",
       {u"2", u"morvane-saves-2027-01-04.zip"},
       u"2 saved missions and the mission records exported in morvane-saves-2027-01-04.zip."},
      {"too-large",
       {u"big.VQM"},
       u"big.VQM is not a saved mission: it is larger than any saved mission can be."},
      {"saves-not-imported", {}, u"The saved missions could not be imported."},
      {"no-such-key", {u"x"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ui::SentenceOf(c.key, c.arguments), c.sentence);
  }
}

}  // namespace
}  // namespace morvane
