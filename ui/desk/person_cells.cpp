/*
 * Decides which persons take a map cell under a rule and gives each the corner of its cell. It
 * walks the ids twice: once to count icons per location, since the grids are placed by those
 * counts, and once to hand out the cells.
 */
#include "ui/desk/person_cells.h"

#include <array>

#include "game/in_sight.h"

namespace morvane::ui {
namespace {

bool TakesCell(const GameState& game, const Person& person, CellRule rule) {
  return InSight(game, person) ||
         (rule == CellRule::kWithDiggers && CountDiggers(game.agents, person) > 0);
}

}  // namespace

IconCounts CountIcons(const GameState& game, CellRule rule) {
  IconCounts count{};
  for (std::int32_t id = 0; id < kPersonCount; ++id) {
    const Person& person = game.PersonAt(id);
    if (TakesCell(game, person, rule)) ++count[person.location];
  }
  return count;
}

std::vector<PersonCell> PersonCells(const GameState& game, CellRule rule) {
  const std::array<IconGrid, kLocationCount> grids =
      PlaceIconGrids(game.locations, CountIcons(game, rule));
  std::array<int, kLocationCount> taken{};
  std::vector<PersonCell> cells;
  for (std::int32_t id = 0; id < kPersonCount; ++id) {
    const Person& person = game.PersonAt(id);
    if (!TakesCell(game, person, rule)) continue;
    // Both walks use the same test, so no location hands out more cells than were counted; its
    // first person gets cell 0, the next cell 1.
    cells.push_back({id, CellCorner(grids[person.location], taken[person.location]++)});
  }
  return cells;
}

}  // namespace morvane::ui
