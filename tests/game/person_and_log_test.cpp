/*
 * Checks the small rules of persons and of the event log on objects built in place, with no game,
 * data folder or random table. A person starts with the role of its kind, and a trait or text set
 * on it follows its own rule. The log is filled through AppendEvent and read back through the
 * unread queries, which look at an event's kind, its read mark and whether it was observed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/event_log.h"
#include "game/person.h"

namespace morvane {
namespace {

TEST(Person, ConstructorsSetTheRoleAndClearTheCellState) {
  EXPECT_EQ(Person().role, Role::kOrdinary);
  Financier financier;
  EXPECT_EQ(financier.role, Role::kFinancier);
  EXPECT_EQ(financier.dayCounter, 0);
  EXPECT_EQ(financier.activated + financier.contact + financier.secondContact, 0);
  EXPECT_EQ(Planner().role, Role::kPlanner);
  EXPECT_EQ(Supplier().role, Role::kSupplier);
  EXPECT_EQ(Attacker().role, Role::kAttacker);
}

// Traits are numbered from 1, so trait 4 is traits[3]. Setting a trait to the value it already has
// still hides it again.
TEST(Person, SettingATraitMakesItUnrevealed) {
  Person p;
  p.SetTrait(4, true);
  p.traits[3].revealed = 1;
  p.SetTrait(4, true);
  EXPECT_TRUE(p.GetTrait(4));
  EXPECT_EQ(p.traits[3].revealed, 0);
}

TEST(Person, TextsKeepThirtyNineCharacters) {
  Person p;
  p.SetName(std::u16string(39, u'n'));
  EXPECT_EQ(p.name.Length(), 39u);
  p.SetPortrait(std::u16string(60, u'p'));
  EXPECT_EQ(p.portrait.Length(), 39u);
}

TEST(EventLog, StampsTheDayAndAnswersTheUnreadQueries) {
  EventLog log;
  EXPECT_FALSE(HasUnreadMemo(log));
  EXPECT_FALSE(HasUnreadDispatch(log));
  EXPECT_EQ(AppendEvent(log, 7, false, kCall, u"Called X", 1, 2, 3), 1);
  EXPECT_EQ(log.events[0].day, 7);
  EXPECT_EQ(log.events[0].read, 0);
  EXPECT_FALSE(HasUnreadDispatch(log));  // unobserved

  // The read lead no longer counts as a memo, and the unread finding counts as a dispatch only.
  AppendEvent(log, 7, true, kStartingLead, u"lead", 1, 0, 3);
  log.events[1].read = 1;
  AppendEvent(log, 8, true, kResearchFinding, u"finding", 1, 0, 3);
  EXPECT_FALSE(HasUnreadMemo(log));
  EXPECT_TRUE(HasUnreadDispatch(log));
  for (EventKind kind : {kStartingLead, kMemoText, kNewsPicture}) {
    EventLog memos;
    AppendEvent(memos, 1, true, kind, u"m", -1, 0, 0);
    EXPECT_TRUE(HasUnreadMemo(memos)) << kind;
    EXPECT_FALSE(HasUnreadDispatch(memos)) << kind;
  }
  ClearEvents(log);
  EXPECT_TRUE(log.events.empty());
  EXPECT_FALSE(HasUnreadDispatch(log));
}

// 299 characters fit exactly; 400 are cut to the first 299 and the event is still logged.
TEST(EventLog, TextsAreKeptUpToTheirCapacity) {
  EventLog log;
  AppendEvent(log, 1, true, kMemoText, std::u16string(299, u'a'), -1, 0, 0);
  AppendEvent(log, 1, true, kMemoText, std::u16string(400, u'b'), -1, 0, 0);
  EXPECT_EQ(log.events[0].text.Length(), 299u);
  EXPECT_EQ(log.events[1].text.Length(), 299u);
}

// A refused append still returns 2000, so the result alone does not tell a caller that the event
// was dropped.
TEST(EventLog, AFullLogRefusesTheAppendAndStaysIntact) {
  EventLog log;
  for (std::size_t i = 0; i < EventLog::kCapacity; ++i) {
    AppendEvent(log, 1, true, kCall, u"x", 0, 0, 0);
  }
  EXPECT_EQ(AppendEvent(log, 2, true, kMemoText, u"late", 0, 0, 0), 2000);
  EXPECT_EQ(log.events.size(), EventLog::kCapacity);
  EXPECT_EQ(log.events.back().text, u"x");
}

}  // namespace
}  // namespace morvane
