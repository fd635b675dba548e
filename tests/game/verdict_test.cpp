/*
 * Checks how an arrest ends a mission. ArrestVerdict compares the four named persons with the
 * cell, returns the outcome and logs pictures and texts, which the tests read back in order.
 * RatingForDay turns the day into the rating that closes the winning text.
 */
#include "game/verdict.h"

#include <gtest/gtest.h>

#include "tests/game/model_fixture.h"

namespace morvane {
namespace {

class VerdictTest : public testing::ModelTest {
 protected:
  // Runs anew for each test; the persons stand in the same order as in ArrestSelections.
  VerdictTest() { MakeCell(20, 30, 40, 50); }
  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (const Event& e : game_.log.events) texts.emplace_back(e.text.View());
    return texts;
  }
};

TEST_F(VerdictTest, RatingsByDay) {
  // The days sit on both sides of each change, such as 16 for A1 and 17 for A2. Days 49 and -3
  // show that the first and last ratings have no outer limit.
  struct Case {
    std::int32_t day;
    std::u16string_view rating;
  } cases[] = {{0, u"A1"},  {16, u"A1"}, {17, u"A2"}, {24, u"A2"}, {25, u"B1"},
               {30, u"B1"}, {31, u"B2"}, {36, u"B2"}, {37, u"C1"}, {41, u"C1"},
               {42, u"C2"}, {48, u"C2"}, {49, u"C2"}, {-3, u"A1"}};
  for (const auto& c : cases) EXPECT_EQ(RatingForDay(c.day), c.rating) << c.day;
}

TEST_F(VerdictTest, AllFourRightWinsWithTheRatingOfTheDay) {
  game_.day = 17;
  ASSERT_EQ(ArrestVerdict(game_, {20, 30, 40, 50}), MissionOutcome::kWon);
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{
                         u"news_arrest.bmp",
                         u"Congratulations\r\n\r\nThe terrorist plot has been foiled.  Brilliant "
                         u"work.\r\n\r\nYour performance rating for this mission is A2"}));
  EXPECT_EQ(game_.log.events[0].kind, kNewsPicture);
  EXPECT_EQ(game_.log.events[0].actor, 0);
  EXPECT_FALSE(game_.cell.struck);
}

TEST_F(VerdictTest, AnyWrongOrMissingNameLoses) {
  // One wrong name, one right name repeated, and one slot left at -1 all lose alike.
  for (ArrestSelections named : {ArrestSelections{20, 30, 40, 51}, ArrestSelections{20, 20, 20, 20},
                                 ArrestSelections{-1, 30, 40, 50}}) {
    ClearEvents(game_.log);
    // A lost round sets this flag, so without the reset a later round would pass the check on it
    // unproved.
    game_.cell.struck = false;
    ASSERT_EQ(ArrestVerdict(game_, named), MissionOutcome::kLostByArrest);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0],
              u"You arrested an innocent man.  A terrorist got away and somebody will have to take "
              u"the fall.");
    EXPECT_EQ(game_.log.events[0].actor, 0);
    EXPECT_EQ(texts[1], u"news_attack.bmp");
    EXPECT_EQ(game_.log.events[1].actor, -1);
    EXPECT_EQ(texts[3].substr(0, 28), u"You failed to foil the plot.");
    EXPECT_TRUE(game_.cell.struck);
  }
}

}  // namespace
}  // namespace morvane
