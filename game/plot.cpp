#include "game/plot.h"

#include "game/daily_routine.h"

namespace morvane {

namespace {

// Each member hands the plot on after a few days: at random once its counter passes the first
// value, for certain once it passes the second.
constexpr std::int32_t kPlannerMayHandOver = 3;
constexpr std::int32_t kPlannerMustHandOver = 8;
constexpr std::int32_t kPlannerHandOverChance = 30;
constexpr std::int32_t kFinancierMayHandOver = 5;
constexpr std::int32_t kFinancierMustHandOver = 8;
constexpr std::int32_t kFinancierHandOverChance = 40;
constexpr std::int32_t kSupplierMustHandOver = 5;
constexpr std::int32_t kSupplierLateDraw = 8;
constexpr std::int32_t kSupplierHandOverChance = 40;
constexpr std::int32_t kAttackerMayStrike = 8;
constexpr std::int32_t kAttackerMustStrike = 12;
constexpr std::int32_t kAttackerStrikeChance = 40;

// Once in contact, the planner keeps in touch with the others now and then.
constexpr std::int32_t kPlannerContactsSupplier = 20;
constexpr std::int32_t kPlannerContactsAttacker = 20;
constexpr std::int32_t kPlannerAttackerAfterDays = 12;
constexpr std::int32_t kPlannerContactsFinancier = 10;
constexpr std::int32_t kPlannerMeetsRatherThanCalls = 60;

bool Chance(GameState& game, std::int32_t percent) {
  return Draw(game.random, 100) < percent;
}

// The hand-over meeting that wakes the next member of the chain.
void Activate(CellMember& next) {
  next.dayCounter = 0;
  next.activated = 1;
}

}  // namespace

void CellMember::IdleDay(GameState& game) {
  ++dayCounter;
  Person::DailyAction(game);
  Research(game);
}

void Planner::DailyAction(GameState& game) {
  const std::int32_t c = dayCounter;
  bool handOver = false;
  if (c > kPlannerMustHandOver && !contact) {
    handOver = true;
  } else if (c > kPlannerMayHandOver) {
    handOver = Chance(game, kPlannerHandOverChance) && !contact;
  }
  if (handOver) {
    Financier& financier = *game.cell.financier;
    MeetPerson(game, *this, financier);
    contact = 1;
    Activate(financier);
    Research(game);
    return;
  }

  // In contact: maybe the supplier, maybe the attacker (only after enough idle days), maybe the
  // financier; each chance is drawn only when the ones before it failed.
  CellMember* contacted = nullptr;
  if (contact && Chance(game, kPlannerContactsSupplier)) {
    contacted = game.cell.supplier;
  } else if (contact && Chance(game, kPlannerContactsAttacker) &&
             dayCounter > kPlannerAttackerAfterDays) {
    contacted = game.cell.attacker;
  } else if (contact && Chance(game, kPlannerContactsFinancier)) {
    contacted = game.cell.financier;
  }
  if (!contacted) {
    IdleDay(game);
    return;
  }
  if (Chance(game, kPlannerMeetsRatherThanCalls)) {
    MeetPerson(game, *this, *contacted);
  } else {
    CallPerson(game, *this, *contacted);
  }
  Research(game);
}

namespace {

// When a relay member hands the plot on: for certain once its counter passes `mustAfter`, by a
// chance drawn every day once it passes `drawAfter` (drawn even when the hand-over is done).
struct RelayRule {
  std::int32_t mustAfter;
  std::int32_t drawAfter;
  std::int32_t chance;
};
constexpr RelayRule kFinancierRelay{kFinancierMustHandOver, kFinancierMayHandOver,
                                    kFinancierHandOverChance};
// The supplier's draw comes only after its certain hand-over, so it never changes anything.
constexpr RelayRule kSupplierRelay{kSupplierMustHandOver, kSupplierLateDraw,
                                   kSupplierHandOverChance};

// An active financier's or supplier's day: maybe the hand-over meeting that wakes `next`, then
// the count of the day and research.
void RelayDay(GameState& game, CellMember& member, bool& secondContact, CellMember& next,
              const RelayRule& rule) {
  const std::int32_t c = member.dayCounter;
  bool handOver = false;
  if (c > rule.mustAfter && !member.contact) {
    handOver = true;
  } else if (c > rule.drawAfter) {
    handOver = Chance(game, rule.chance) && !member.contact;
  }
  if (handOver) {
    Activate(next);
    MeetPerson(game, member, next);
    member.contact = true;
    secondContact = true;
  }
  ++member.dayCounter;
  member.Research(game);
}

}  // namespace

void Financier::DailyAction(GameState& game) {
  if (!activated && !secondContact) {
    IdleDay(game);
    return;
  }
  RelayDay(game, *this, secondContact, *game.cell.supplier, kFinancierRelay);
}

void Supplier::DailyAction(GameState& game) {
  if (!activated && !secondContact) {
    IdleDay(game);
    return;
  }
  RelayDay(game, *this, secondContact, *game.cell.attacker, kSupplierRelay);
}

void Attacker::DailyAction(GameState& game) {
  if (!activated && !contact) {
    IdleDay(game);
    return;
  }
  const std::int32_t c = dayCounter;
  if (activated && location != targetLocation) {
    TravelTo(game, *this, targetLocation);
  } else if (c > kAttackerMayStrike && Chance(game, kAttackerStrikeChance)) {
    Attack(game);
  } else if (c > kAttackerMustStrike) {
    Attack(game);
  } else {
    LandmarkLead(game, *this, lead_category::kLocationLead, targetLandmark);
  }
  ++dayCounter;
  Research(game);
}

void Attack(GameState& game) {
  const Attacker& attacker = *game.cell.attacker;
  const Location& place = game.locations[attacker.location];
  AppendEvent(game, true, kNewsPicture, u"news_attack.bmp", -1, 0, 0);
  Text300 memo;
  memo.Format(
      u"The terrorist attack on the %s in %s was planned by %s and financied by %s.  %s handled "
      u"supplying weapons to the terrorist attacker who has been identified as %s.",
      {place.landmarks[attacker.targetLandmark].View(), place.name.View(),
       game.cell.planner->name.View(), game.cell.financier->name.View(),
       game.cell.supplier->name.View(), attacker.name.View()});
  AppendEvent(game, true, kMemoText, memo, -1, 0, 0);
  AppendEvent(game, true, kMemoText,
              u"You failed to foil the plot.\r\n\r\nI have instructed X-branch to transfer you to "
              u"kitchen duty.",
              -1, 0, 0);
  game.cell.struck = true;
}

}  // namespace morvane
