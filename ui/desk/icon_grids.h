#pragma once

#include <array>
#include <optional>

#include "game/world.h"
#include "platform/gfx/geometry.h"
#include "ui/layout/map_layout.h"

namespace morvane::ui {

struct IconGrid {
  gfx::Point corner;  // the top-left corner of the first cell's picture
  int columns = layout::kUsualColumns;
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
