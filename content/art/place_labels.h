#pragma once

#include <vector>

#include "content/art/sources.h"
#include "ui/layout/map_layout.h"

namespace morvane::art {

// The usual grid of person icons the map screen draws from each location's point rightwards
// and downwards, each cell a step of the layout. Location 0 only ever holds a few travellers,
// so it keeps one row.
Rect IconGrid(const Place& place, int index);
Rect Marker(const Place& place);

struct Label {
  Rect box;
  int layout = 0;  // which of the name's layouts fits there
};

// Where each location's name goes: beside its marker, inside `bounds`, clear of every marker,
// icon grid and name placed before it. `layouts[i]` lists the text sizes location i's name can
// take, best first (one line, then broken into lines). Left of the marker is preferred, then
// above, then below on the left; when nothing is clear, the spot covering least is taken, an
// icon cell counting less the later the grid fills it.
std::vector<Label> PlaceLabels(const std::vector<Place>& places,
                               const std::vector<std::vector<Point>>& layouts, const Rect& bounds);

}  // namespace morvane::art
