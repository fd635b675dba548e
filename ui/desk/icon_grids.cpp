#include "ui/desk/icon_grids.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <tuple>
#include <vector>

namespace morvane::ui {
namespace {

using layout::kCellPicture;
using layout::kCellStep;
using layout::kIconArea;
using layout::kMarkerReach;
using layout::kUsualColumns;

// The most rows and columns of framed cells the icon area holds.
constexpr int kMostColumns = (kIconArea.right - kIconArea.left - 1) / kCellStep.x;
constexpr int kMostRows = (kIconArea.bottom - kIconArea.top - 1) / kCellStep.y;
// Map pixels left between the frames of two grids that had to move, so each reads as one.
constexpr int kGap = 2;

int Rows(int count, int columns) {
  return (count + columns - 1) / columns;
}

gfx::Rect Grow(const gfx::Rect& r, int by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

bool Inside(const gfx::Rect& r, const gfx::Rect& area) {
  return r.Intersect(area) == r;
}

gfx::Rect CellPicture(const IconGrid& grid, int k) {
  const gfx::Point c = CellCorner(grid, k);
  return kCellPicture.Offset(c.x, c.y);
}

// A location's point, held near the map so that a broken location file cannot overflow the
// arithmetic; any point off the map leaves its grid to move into it.
gfx::Point PointOf(const Location& location) {
  constexpr int kFar = 1000;
  return {std::clamp<int>(location.x, -kFar, kFar), std::clamp<int>(location.y, -kFar, kFar)};
}

// Where every grid would stand in rows of five from its point, lifted clear of the strip.
std::array<IconGrid, kLocationCount> UsualGrids(const Locations& locations,
                                                const IconCounts& counts) {
  std::array<IconGrid, kLocationCount> grids;
  for (int place = 0; place < kLocationCount; ++place) {
    const gfx::Point point = PointOf(locations[place]);
    const int rows = Rows(counts[place], kUsualColumns);
    grids[place] = {{point.x, std::min(point.y, kIconArea.bottom - kCellStep.y * rows)},
                    kUsualColumns};
  }
  return grids;
}

// Whether every icon of `place` is whole and covers no icon of another location.
bool ClearOfOthers(const std::array<IconGrid, kLocationCount>& grids, const IconCounts& counts,
                   int place) {
  for (int k = 0; k < counts[place]; ++k) {
    const gfx::Rect mine = CellPicture(grids[place], k);
    if (!Inside(mine, kIconArea)) return false;
    for (int other = 0; other < kLocationCount; ++other) {
      if (other == place) continue;
      for (int j = 0; j < counts[other]; ++j) {
        if (!mine.Intersect(CellPicture(grids[other], j)).Empty()) return false;
      }
    }
  }
  return true;
}

// Where a run of `length` pixels may start along one axis: with the location's point on a cell
// edge, beside one of the frames already placed, or against an edge of the area.
std::vector<int> Starts(int point, int step, int cells, int length, int areaEnd,
                        const std::vector<gfx::Rect>& taken, int gfx::Rect::*low,
                        int gfx::Rect::*high) {
  std::vector<int> starts = {0, areaEnd - length};
  for (int j = 0; j <= cells; ++j) starts.push_back(point - 1 - step * j);
  for (const gfx::Rect& r : taken) {
    starts.push_back(r.*high + kGap);
    starts.push_back(r.*low - kGap - length);
  }
  for (int& s : starts) s = std::clamp(s, 0, areaEnd - length);
  return starts;
}

int SquaredDistance(gfx::Point a, gfx::Point b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

gfx::Point Nearest(const gfx::Rect& r, gfx::Point p) {
  return {std::clamp(p.x, r.left, r.right - 1), std::clamp(p.y, r.top, r.bottom - 1)};
}

// The grid for `place` nearest its point that keeps a gap to every frame taken: first one
// that hides fewest markers (its own only when lying over it, not against it), then one that
// touches the point, then one that starts nearest it, then one nearest five columns wide.
std::optional<IconGrid> NearestRoom(const Locations& locations, int place, int count,
                                    const std::vector<gfx::Rect>& taken) {
  const gfx::Point point = PointOf(locations[place]);
  std::optional<IconGrid> best;
  std::tuple<int, int, int, int> bestCost;
  for (int columns = 1; columns <= std::min(count, kMostColumns); ++columns) {
    const int rows = Rows(count, columns);
    if (rows > kMostRows) continue;
    const int width = kCellStep.x * columns + 1, height = kCellStep.y * rows + 1;
    for (int left : Starts(point.x, kCellStep.x, columns, width, kIconArea.right, taken,
                           &gfx::Rect::left, &gfx::Rect::right)) {
      for (int top : Starts(point.y, kCellStep.y, rows, height, kIconArea.bottom, taken,
                            &gfx::Rect::top, &gfx::Rect::bottom)) {
        const gfx::Rect frame{left, top, left + width, top + height};
        if (std::any_of(taken.begin(), taken.end(), [&](const gfx::Rect& r) {
              return !frame.Intersect(Grow(r, kGap)).Empty();
            })) {
          continue;
        }
        int hidden = 0;
        for (int other = 0; other < kLocationCount; ++other) {
          const gfx::Point at = PointOf(locations[other]);
          const gfx::Rect marker = Grow({at.x, at.y, at.x + 1, at.y + 1}, kMarkerReach);
          hidden += other != place && !frame.Intersect(marker).Empty();
        }
        // A grid may lie against its own marker, as the usual grid does, but not over it.
        hidden += Grow(frame, -2).Contains(point);
        const gfx::Point corner{left + 1, top + 1};
        const std::tuple<int, int, int, int> cost{
            hidden, SquaredDistance(point, Nearest(frame, point)), SquaredDistance(point, corner),
            std::abs(columns - kUsualColumns)};
        if (!best || cost < bestCost) best = IconGrid{corner, columns}, bestCost = cost;
      }
    }
  }
  return best;
}

// Grids for every location not `kept`, biggest first, each in the nearest room left.
std::optional<std::array<IconGrid, kLocationCount>> MoveGrids(
    const Locations& locations, const IconCounts& counts,
    std::array<IconGrid, kLocationCount> grids, const std::array<bool, kLocationCount>& kept) {
  std::vector<gfx::Rect> taken;
  std::vector<int> moving;
  for (int place = 0; place < kLocationCount; ++place) {
    if (counts[place] == 0) continue;
    if (kept[place]) {
      taken.push_back(GridFrame(grids[place], counts[place]));
    } else {
      moving.push_back(place);
    }
  }
  std::stable_sort(moving.begin(), moving.end(),
                   [&](int a, int b) { return counts[a] > counts[b]; });
  for (int place : moving) {
    std::optional<IconGrid> room = NearestRoom(locations, place, counts[place], taken);
    if (!room) return std::nullopt;
    grids[place] = *room;
    taken.push_back(GridFrame(*room, counts[place]));
  }
  return grids;
}

// Grids side by side from the left, west to east, each as many columns of up to nine rows as
// it needs, at the height of its point. This always fits: with at most 76 icons over six
// locations the columns add up to at most 13, which with six frames and five gaps is 237
// pixels wide.
std::array<IconGrid, kLocationCount> SideBySide(const Locations& locations,
                                                const IconCounts& counts) {
  std::array<int, kLocationCount> order;
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return locations[a].x < locations[b].x; });
  std::array<IconGrid, kLocationCount> grids{};
  int left = 0;
  for (int place : order) {
    if (counts[place] == 0) continue;
    const int columns = Rows(counts[place], kMostRows);
    const int height = kCellStep.y * Rows(counts[place], columns) + 1;
    const int top = std::clamp(PointOf(locations[place]).y - 1, 0, kIconArea.bottom - height);
    grids[place] = {{left + 1, top + 1}, columns};
    left += kCellStep.x * columns + 1 + kGap;
  }
  return grids;
}

}  // namespace

gfx::Point CellCorner(const IconGrid& grid, int k) {
  return {grid.corner.x + kCellStep.x * (k % grid.columns),
          grid.corner.y + kCellStep.y * (k / grid.columns)};
}

gfx::Rect GridFrame(const IconGrid& grid, int count) {
  const int columns = std::min(count, grid.columns);
  return {grid.corner.x - 1, grid.corner.y - 1, grid.corner.x + kCellStep.x * columns,
          grid.corner.y + kCellStep.y * Rows(count, grid.columns)};
}

std::array<IconGrid, kLocationCount> PlaceIconGrids(const Locations& locations,
                                                    const IconCounts& counts) {
  const std::array<IconGrid, kLocationCount> usual = UsualGrids(locations, counts);
  std::array<bool, kLocationCount> clear;
  for (int place = 0; place < kLocationCount; ++place) {
    clear[place] = ClearOfOthers(usual, counts, place);
  }
  if (std::all_of(clear.begin(), clear.end(), [](bool c) { return c; })) return usual;
  if (auto moved = MoveGrids(locations, counts, usual, clear)) return *moved;
  if (auto moved = MoveGrids(locations, counts, usual, {})) return *moved;
  return SideBySide(locations, counts);
}

std::optional<Leader> LeaderOf(const Location& location, const IconGrid& grid, int count) {
  const gfx::Point point = PointOf(location);
  const gfx::Point to = Nearest(GridFrame(grid, count), point);
  if (std::max(std::abs(to.x - point.x), std::abs(to.y - point.y)) <= kMarkerReach) {
    return std::nullopt;
  }
  return Leader{point, to};
}

}  // namespace morvane::ui
