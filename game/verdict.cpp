/*
 * Settles the mission when the player orders an arrest. ArrestVerdict scores the four named ids
 * against the cell, then either closes with a rated success memo or hands over to Attack, which
 * adds its own news and memos.
 */
#include "game/verdict.h"

#include "game/plot.h"

namespace morvane {

namespace {

struct RatingBand {
  std::int32_t lastDay;
  std::u16string_view rating;
};
// The rating table by day number, 0 to 48.
constexpr std::array<RatingBand, 6> kRatings = {
    {{16, u"A1"}, {24, u"A2"}, {30, u"B1"}, {36, u"B2"}, {41, u"C1"}, {48, u"C2"}}};

constexpr std::int32_t kPointsPerRightName = 25;

}  // namespace

std::u16string_view RatingForDay(std::int32_t day) {
  // Play never goes past day 41; a hand-edited saved mission may, and is rated as the table's
  // nearest end.
  for (const RatingBand& band : kRatings) {
    // Bands are tried in ascending order and lastDay is inclusive: day 16 still rates A1, day 17
    // falls through to A2.
    if (day <= band.lastDay) return band.rating;
  }
  return kRatings.back().rating;
}

MissionOutcome ArrestVerdict(GameState& game, const ArrestSelections& named) {
  const std::array<const Person*, 4> cell = {game.cell.planner, game.cell.financier,
                                             game.cell.supplier, game.cell.attacker};
  std::int32_t score = 0;
  for (std::size_t role = 0; role < cell.size(); ++role) {
    // Names count only in their own place. Here role is a position in the two arrays, planner
    // first, and not a value of the Role enum.
    if (named[role] == cell[role]->id) score += kPointsPerRightName;
  }
  // Three right names make 75 points, which still loses; only 100 wins.
  const bool won = score >= 4 * kPointsPerRightName;
  if (won) {
    Text300 memo;
    memo.Format(
        u"Congratulations\r\n\r\nThe terrorist plot has been foiled.  Brilliant work.\r\n\r\nYour "
        u"performance rating for this mission is %s",
        {RatingForDay(game.day)});
    AppendEvent(game, true, kNewsPicture, u"news_arrest.bmp", 0, 0, 0);
    AppendEvent(game, true, kMemoText, memo, 0, 0, 0);
  } else {
    AppendEvent(game, true, kMemoText,
                u"You arrested an innocent man.  A terrorist got away and somebody will have to "
                u"take the fall.",
                0, 0, 0);
    Attack(game);
  }
  return won ? MissionOutcome::kWon : MissionOutcome::kLostByArrest;
}

}  // namespace morvane
