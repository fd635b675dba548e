#include "content/art/place_labels.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace morvane::art {
namespace {

using layout::kCellStep;
using layout::kMarkerReach;
using layout::kUsualColumns;

constexpr int kGap = 2;  // between a marker and its name, and between two names

// Something a name should not cover, and how much each covered pixel costs.
struct Obstacle {
  Rect area;
  int weight;
};

// Markers and names must stay readable: covering them costs more than any icon.
constexpr int kSolid = 100;

int Cost(const Rect& label, const std::vector<Obstacle>& obstacles) {
  int cost = 0;
  for (const Obstacle& o : obstacles) {
    Rect overlap = label.Intersect(o.area);
    if (!overlap.Empty()) cost += overlap.Width() * overlap.Height() * o.weight;
  }
  return cost;
}

// A grid's icons fill it row by row from the top-left, so its first cells are covered often
// and its last ones rarely: each cell weighs by how many cells come after it.
void AddIconCells(const Rect& grid, std::vector<Obstacle>& obstacles) {
  int cells = grid.Height() / kCellStep.y * kUsualColumns;
  for (int k = 0; k < cells; ++k) {
    int x = grid.left + k % kUsualColumns * kCellStep.x,
        y = grid.top + k / kUsualColumns * kCellStep.y;
    obstacles.push_back({{x, y, x + kCellStep.x, y + kCellStep.y}, cells - k});
  }
}

// The spots around a point for a name of `size`, best first.
std::vector<Rect> Candidates(Point at, Point size) {
  int w = size.x, h = size.y, near = kMarkerReach + kGap;
  int left = at.x - near - w, above = at.y - near - h + 1, below = at.y + near;
  auto box = [&](int x, int y) { return Rect{x, y, x + w, y + h}; };
  return {
      box(left, at.y - h / 2),      // left
      box(at.x - w + near, above),  // above, ending over the marker
      box(at.x - w / 2, above),     // above, centred
      box(at.x - near, above),      // above, starting over the marker
      box(left, below),             // below on the left
      box(left, at.y - h + kGap),   // left, raised
      box(left, at.y - kGap),       // left, lowered
  };
}

}  // namespace

Rect IconGrid(const Place& place, int index) {
  int rows = index == 0 ? 1 : 2;
  return {place.x, place.y, place.x + kUsualColumns * kCellStep.x, place.y + rows * kCellStep.y};
}

Rect Marker(const Place& place) {
  return {place.x - kMarkerReach, place.y - kMarkerReach, place.x + kMarkerReach + 1,
          place.y + kMarkerReach + 1};
}

std::vector<Label> PlaceLabels(const std::vector<Place>& places,
                               const std::vector<std::vector<Point>>& layouts, const Rect& bounds) {
  std::vector<Obstacle> obstacles;
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    AddIconCells(IconGrid(places[i], i), obstacles);
    obstacles.push_back({Marker(places[i]), kSolid});
  }
  auto spots = [&](std::size_t i) {
    std::vector<Label> inside;
    for (int layout = 0; layout < static_cast<int>(layouts[i].size()); ++layout) {
      for (const Rect& spot : Candidates({places[i].x, places[i].y}, layouts[i][layout])) {
        if (spot.Intersect(bounds) == spot) inside.push_back({spot, layout});
      }
    }
    return inside;
  };

  // The places with the fewest clear spots choose first, so a crowded name is not crowded out.
  std::vector<long> clear(places.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    std::vector<Label> all = spots(i);
    clear[i] = std::count_if(all.begin(), all.end(),
                             [&](const Label& l) { return Cost(l.box, obstacles) == 0; });
  }
  std::vector<std::size_t> order(places.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return clear[a] < clear[b]; });

  std::vector<Label> labels(places.size());
  for (std::size_t i : order) {
    int best = std::numeric_limits<int>::max();
    for (const Label& spot : spots(i)) {
      int cost = Cost(spot.box, obstacles);
      if (cost < best) labels[i] = spot, best = cost;
    }
    const Rect& box = labels[i].box;
    obstacles.push_back(
        {{box.left - kGap, box.top - kGap, box.right + kGap, box.bottom + kGap}, kSolid});
  }
  return labels;
}

}  // namespace morvane::art
