#pragma once

#include <cstdint>
#include <vector>

#include "game/game_state.h"
#include "platform/gfx/geometry.h"
#include "ui/desk/icon_grids.h"

namespace morvane::ui {

// Who takes a cell on the map: the paint draws persons who are watched or were seen today; the
// hit test also counts persons with diggers only, who exist only while a suspect dialog is open.
enum class CellRule { kInSight, kWithDiggers };

struct PersonCell {
  std::int32_t person;
  gfx::Point corner;  // the top-left corner of the icon's picture area
};

// How many persons take a cell at each location.
IconCounts CountIcons(const GameState& game, CellRule rule);
// The persons who take a cell, in index order, each in the next free cell of its location's
// grid as the map places the grids.
std::vector<PersonCell> PersonCells(const GameState& game, CellRule rule);

}  // namespace morvane::ui
