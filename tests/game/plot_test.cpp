/*
 * Plays single days of the four cell members on chosen draws and checks what they do and how many
 * draws they use. The plot passes from planner to financier to supplier to attacker, each
 * hand-over activating the next member, until the attacker strikes. The tests set contact,
 * activated and dayCounter directly to reach a stage without playing the days before it. The
 * number of draws matters because everybody reads the same random table, so one draw more or less
 * shifts all that follow.
 */
#include "game/plot.h"

#include <gtest/gtest.h>

#include "game/daily_routine.h"
#include "tests/game/model_fixture.h"

namespace morvane {
namespace {

class PlotTest : public testing::ModelTest {
 protected:
  // These numbers show up in the expected texts: P20 plans, P30 finances, P40 supplies and P50
  // attacks.
  PlotTest() { MakeCell(20, 30, 40, 50); }
  Planner& planner() { return *game_.cell.planner; }
  Financier& financier() { return *game_.cell.financier; }
  Supplier& supplier() { return *game_.cell.supplier; }
  Attacker& attacker() { return *game_.cell.attacker; }
  // The member's day, on draws that read `draws`, then zeros.
  void Day(CellMember& member, std::initializer_list<std::int32_t> draws) {
    // Draws also sets the cursor back to 0, so DrawsTaken afterwards counts this day alone. Draws
    // past the list read 0, which lets a chance succeed, so a chance meant to fail needs a high
    // value such as 99.
    Draws(draws);
    member.DailyAction(game_);
  }
};

TEST_F(PlotTest, PlannerWaitsThenHandsOver) {
  // Counter 3: no plot draw, an idle day (routine chances 99, 99, 99, Research twice).
  planner().dayCounter = 3;
  Day(planner(), {99, 99, 99, 99, 99});
  EXPECT_EQ(DrawsTaken(), 5);
  EXPECT_EQ(planner().dayCounter, 4);
  EXPECT_EQ(planner().contact, 0);

  // Counter 4: one draw; below 30 is the hand-over meeting.
  Day(planner(), {29, 0, 0, 99});
  EXPECT_EQ(planner().contact, 1);
  // A day spent on the hand-over does not move the counter, unlike the idle day above, which took
  // it from 3 to 4.
  EXPECT_EQ(planner().dayCounter, 4);
  EXPECT_EQ(financier().activated, 1);
  EXPECT_EQ(financier().dayCounter, 0);
  EXPECT_EQ(LastEvent().text, u"Met with P30");
  EXPECT_EQ(DrawsTaken(), 4);  // chance, m, y, Research
}

TEST_F(PlotTest, PlannerMustHandOverAfterCounterEight) {
  planner().dayCounter = 9;
  // Past counter 8 no chance is drawn: the zeros go to the meeting and the 99 to Research, which
  // makes three draws instead of the four at counter 4.
  Day(planner(), {0, 0, 99});
  EXPECT_EQ(planner().contact, 1);
  EXPECT_EQ(DrawsTaken(), 3);
}

TEST_F(PlotTest, PlannerInContactKeepsInTouch) {
  planner().contact = 1;
  // The second draw is the supplier's, the third the attacker's and the fourth the financier's. At
  // counter 12 the attacker's 19 is used up without effect, and the financier is met on a 9; on a
  // 10 nobody is.
  struct Case {
    std::int32_t counter;
    std::initializer_list<std::int32_t> draws;
    std::u16string_view event;  // empty: an idle day
  } cases[] = {
      {4, {99, 19, 0, 0, 0}, u"Met with P40"},          // supplier, met
      {4, {99, 19, 60, 0, 0}, u"Called P40"},           // supplier, called
      {13, {99, 99, 19, 0, 0, 0}, u"Met with P50"},     // attacker after 12 idle days
      {12, {99, 99, 19, 9, 0, 0, 0}, u"Met with P30"},  // too early for the attacker: financier
      {4, {99, 99, 99, 10, 99, 99, 99, 99, 99}, u""},   // nobody: idle day
  };
  for (const auto& c : cases) {
    planner().dayCounter = c.counter;
    ClearEvents(game_.log);
    Day(planner(), c.draws);
    if (c.event.empty()) {
      EXPECT_TRUE(game_.log.events.empty());
      EXPECT_EQ(planner().dayCounter, c.counter + 1);
    } else {
      ASSERT_FALSE(game_.log.events.empty());
      EXPECT_EQ(game_.log.events[0].text, c.event);
      EXPECT_EQ(planner().dayCounter, c.counter);
    }
    // A day with an event takes one draw beyond those listed, which reads 0; the idle row lists
    // all nine of its draws.
    EXPECT_EQ(DrawsTaken(), static_cast<std::int32_t>(c.draws.size()) + (c.event.empty() ? 0 : 1));
    // Puts everybody back at location 1, so that no row depends on where the one before left
    // people.
    for (int i = 0; i < kPersonCount; ++i) P(i).location = 1;
  }
}

TEST_F(PlotTest, FinancierRelay) {
  // Idle while not active: counter up, routine, two Research calls.
  Day(financier(), {99, 99, 99, 99, 99});
  EXPECT_EQ(financier().dayCounter, 1);
  EXPECT_EQ(DrawsTaken(), 5);

  financier().activated = 1;
  financier().dayCounter = 5;
  Day(financier(), {0});  // counter 5: no draw but Research
  EXPECT_EQ(DrawsTaken(), 1);
  EXPECT_EQ(financier().dayCounter, 6);

  // The counter now stands at 6, where a chance is drawn again and 39 is low enough for the
  // hand-over.
  Day(financier(), {39, 0, 0, 0});
  EXPECT_EQ(financier().contact, 1);
  EXPECT_EQ(financier().secondContact, 1);
  EXPECT_EQ(supplier().activated, 1);
  EXPECT_EQ(LastEvent().text, u"Met with P40");

  // After its hand-over it still draws every day, to no effect.
  Day(financier(), {0, 0});
  EXPECT_EQ(DrawsTaken(), 2);
}

TEST_F(PlotTest, SupplierHandsOverAtCounterSixWhateverTheDraws) {
  supplier().activated = 1;
  supplier().dayCounter = 6;
  Day(supplier(), {0, 0, 99});
  EXPECT_EQ(supplier().contact, 1);
  EXPECT_EQ(attacker().activated, 1);
  EXPECT_EQ(attacker().dayCounter, 0);
  EXPECT_EQ(DrawsTaken(), 3);  // m, y, Research
  // The hand-over is done by now, and the draws depend on the counter alone: one at 7 and 8, two
  // at 9 and 12.
  for (auto [counter, draws] : {std::pair{7, 1}, {8, 1}, {9, 2}, {12, 2}}) {
    supplier().dayCounter = counter;
    Day(supplier(), {});
    EXPECT_EQ(DrawsTaken(), draws) << counter;
  }
}

TEST_F(PlotTest, ActiveMemberWithADiggerHasOneResearchChanceIdleHasTwo) {
  AssignDiggers(game_.agents, supplier(), 1);
  Day(supplier(), {99, 99, 99, 30, 30});  // idle: routine's Research and one more
  EXPECT_EQ(DrawsTaken(), 5);
  supplier().activated = 1;
  Day(supplier(), {30});
  EXPECT_EQ(DrawsTaken(), 1);
}

TEST_F(PlotTest, AttackerTravelsThenLeadsThenStrikes) {
  attacker().activated = 1;
  attacker().targetLocation = 4;
  attacker().targetLandmark = 2;
  Day(attacker(), {0, 0, 99});
  EXPECT_EQ(LastEvent().kind, kTravel);
  EXPECT_EQ(attacker().location, 4);

  attacker().dayCounter = 9;
  Day(attacker(), {40, 0, 0, 0, 99});  // no strike at 40: a lead about the target landmark
  EXPECT_EQ(LastEvent().kind, kLocationLeadEvent);
  // The fixture's template for category 15 is "lead 15 $", with the $ replaced by the name of
  // landmark 2 at location 4.
  EXPECT_EQ(LastEvent().text, u"lead 15 L4-2");
  EXPECT_FALSE(game_.cell.struck);

  // At counter 13 the strike comes even on a 99, yet its chance is still drawn and has to be
  // counted.
  attacker().dayCounter = 13;
  Day(attacker(), {99, 99});
  EXPECT_TRUE(game_.cell.struck);
  EXPECT_EQ(attacker().dayCounter, 14);
  EXPECT_EQ(DrawsTaken(), 2);  // the strike chance and Research
}

TEST_F(PlotTest, AttackerAlreadyAtTheTargetDoesNotTravel) {
  attacker().activated = 1;
  attacker().targetLocation = 1;
  Day(attacker(), {0, 0, 0, 99});
  EXPECT_EQ(LastEvent().kind, kLocationLeadEvent);
}

TEST_F(PlotTest, AttackWritesTheNewsAndTheMemosBeforeLaterPersonsAct) {
  attacker().activated = 1;
  attacker().targetLocation = 1;
  attacker().targetLandmark = 0;
  attacker().dayCounter = 13;
  // With 99 everywhere the other persons' days add no events, so the log holds just the three that
  // the attack writes.
  game_.random.entries.fill(99);
  game_.random.cursor = 0;
  ASSERT_EQ(DayStep(game_), MissionOutcome::kLostToAttack);
  // The day on which the attack ends the mission is not followed by a step to the next.
  EXPECT_EQ(game_.day, 1);
  ASSERT_EQ(game_.log.events.size(), 3u);
  EXPECT_EQ(game_.log.events[0].kind, kNewsPicture);
  EXPECT_EQ(game_.log.events[0].text, u"news_attack.bmp");
  EXPECT_EQ(game_.log.events[0].actor, -1);
  EXPECT_EQ(game_.log.events[1].text,
            u"The terrorist attack on the L1-0 in L1 was planned by P20 and financied by P30.  P40 "
            u"handled supplying weapons to the terrorist attacker who has been identified as P50.");
  EXPECT_EQ(game_.log.events[2].text,
            u"You failed to foil the plot.\r\n\r\nI have instructed X-branch to transfer you to "
            u"kitchen duty.");
  // Persons after the attacker still acted: 76 persons' draws were all taken.
  EXPECT_GT(DrawsTaken(), 76 * 2);
}

TEST_F(PlotTest, OverLongAttackMemoIsCut) {
  // The list names its type because the four pointers have different types and none could be
  // deduced. Four names of 39 characters make 156, which with about 150 characters of fixed
  // wording already passes the 299 that are kept.
  for (Person* p :
       std::initializer_list<Person*>{&planner(), &financier(), &supplier(), &attacker()}) {
    p->SetName(std::u16string(39, u'n'));
  }
  game_.locations[1].name.Assign(std::u16string(119, u'c'));
  Attack(game_);
  EXPECT_EQ(game_.log.events[1].text.Length(), 299u);
}

}  // namespace
}  // namespace morvane
