#pragma once

#include <array>
#include <optional>

#include "game/world.h"
#include "platform/gfx/geometry.h"

namespace morvane::ui {

// Each location shows its persons in sight as a grid of icons, filled row by row from its top
// left: a cell's picture is 16 by 21 pixels and the next cell lies a step away.
inline constexpr gfx::Point kCellStep{17, 22};
inline constexpr gfx::Rect kCellPicture{0, 0, 16, 21};
// Where icons may lie: the map above the free-agent strip.
inline constexpr gfx::Rect kIconArea{0, 0, 240, 220};

struct IconGrid {
  gfx::Point corner;  // the top-left corner of the first cell's picture
  int columns = 5;
};

using IconCounts = std::array<int, kLocationCount>;

gfx::Point CellCorner(const IconGrid& grid, int k);
// The outer edge of the framed cells of a grid holding `count` icons.
gfx::Rect GridFrame(const IconGrid& grid, int count);

// Where each location's grid lies. Each grid starts at its location's point in rows of five,
// a grid low on the map lifted clear of the strip; as long as no two icons would cover each
// other, that is where every grid stays. When some would, every grid whose icons are clear of
// all others stays, and the rest move, reshaped if need be, to the nearest room with a gap
// around them, so that every icon is whole and apart from all others for any counts.
std::array<IconGrid, kLocationCount> PlaceIconGrids(const Locations& locations,
                                                    const IconCounts& counts);

// Where to draw the line that ties a grid moved away from its location's marker back to it:
// from the location's point to the nearest point of the grid's frame; nothing when the grid
// touches the marker.
struct Leader {
  gfx::Point from;
  gfx::Point to;
};
std::optional<Leader> LeaderOf(const Location& location, const IconGrid& grid, int count);

}  // namespace morvane::ui
