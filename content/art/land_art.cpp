#include "content/art/land_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "content/art/map_art.h"
#include "content/art/palette.h"

namespace morvane::art {
namespace {

// What a piece of outline is, in drawing order: the map's own country is drawn last, on top.
enum class Edge { kForeignBorder, kForeignCoast, kOwnCoast, kOwnBorder, kHidden };
// Neighbours' lines are paler, so the map's own country reads first.
constexpr std::array<Color, 4> kEdgeColors = {Rgb(178, 176, 166), Rgb(150, 170, 186), kCoast,
                                              kBorder};

double Area(const std::vector<PointF>& points) {
  double twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PointF& a = points[i];
    const PointF& b = points[(i + 1) % points.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// A segment in tenths of a pixel, the same whichever way a ring runs along it: two countries'
// rings share the very points of their common border.
using SegmentKey = std::array<long, 4>;

SegmentKey KeyOf(const PointF& a, const PointF& b) {
  std::array<long, 2> p = {std::lround(a.x * 10), std::lround(a.y * 10)};
  std::array<long, 2> q = {std::lround(b.x * 10), std::lround(b.y * 10)};
  if (q < p) std::swap(p, q);
  return {p[0], p[1], q[0], q[1]};
}

// The kind of each segment of each ring (segment i runs from point i to point i + 1). A
// segment that two rings share is a border, drawn only by the first of them; `rings` lists the
// map's own country first so its borders win. Any other segment is coast.
std::vector<std::vector<Edge>> EdgeKinds(const std::vector<const LandRing*>& rings,
                                         const std::string& own) {
  std::map<SegmentKey, std::vector<int>> users;
  for (int r = 0; r < static_cast<int>(rings.size()); ++r) {
    const std::vector<PointF>& p = rings[r]->points;
    for (std::size_t i = 0; i < p.size(); ++i)
      users[KeyOf(p[i], p[(i + 1) % p.size()])].push_back(r);
  }
  std::vector<std::vector<Edge>> kinds(rings.size());
  for (int r = 0; r < static_cast<int>(rings.size()); ++r) {
    const std::vector<PointF>& p = rings[r]->points;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const std::vector<int>& u = users[KeyOf(p[i], p[(i + 1) % p.size()])];
      bool border = u.size() > 1;
      bool mine = rings[r]->owner == own || (border && std::any_of(u.begin(), u.end(), [&](int o) {
                                               return rings[o]->owner == own;
                                             }));
      Edge kind = border ? (mine ? Edge::kOwnBorder : Edge::kForeignBorder)
                         : (mine ? Edge::kOwnCoast : Edge::kForeignCoast);
      kinds[r].push_back(border && u.front() != r ? Edge::kHidden : kind);
    }
  }
  return kinds;
}

struct PathPixel {
  Point at;
  Edge kind;
};

bool Diagonal(Point a, Point b) {
  return std::abs(a.x - b.x) == 1 && std::abs(a.y - b.y) == 1;
}

// A ring walked pixel by pixel. Where the walk steps sideways and then down, the corner pixel
// is dropped, and where it doubles back the detour is, so lines stay one clean pixel thin.
std::vector<PathPixel> Trace(const std::vector<PointF>& points, const std::vector<Edge>& kinds) {
  auto pixel = [](const PointF& p) {
    return Point{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
  };
  std::vector<PathPixel> path;
  for (std::size_t i = 0; i < points.size(); ++i) {
    ForEachLinePixel(pixel(points[i]), pixel(points[(i + 1) % points.size()]), [&](Point p) {
      std::size_t n = path.size();
      if (n >= 1 && path[n - 1].at == p) return;
      if (n >= 2 && path[n - 2].at == p) {
        path.pop_back();
        return;
      }
      if (n >= 2 && Diagonal(path[n - 2].at, p)) path.pop_back();
      path.push_back({p, kinds[i]});
    });
  }
  return path;
}

}  // namespace

void DrawLand(Bitmap& c, const std::vector<LandRing>& rings, const std::string& own) {
  double sx = c.Width() / double{kMapWidth}, sy = c.Height() / double{kMapHeight};
  std::vector<LandRing> scaled = rings;
  for (LandRing& ring : scaled) {
    for (PointF& p : ring.points) p = {p.x * sx, p.y * sy};
  }

  // Larger rings first, so enclaves and islands inside another country's ring show on top.
  std::vector<std::pair<double, const LandRing*>> by_area;
  for (const LandRing& ring : scaled) by_area.push_back({Area(ring.points), &ring});
  std::stable_sort(by_area.begin(), by_area.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const LandRing*> order;
  for (const auto& [area, ring] : by_area) order.push_back(ring);
  for (const LandRing* ring : order) {
    FillPolygon(c, ring->points, ring->owner == own ? kLand : kLandAbroad);
  }

  std::stable_partition(order.begin(), order.end(),
                        [&](const LandRing* ring) { return ring->owner == own; });
  std::vector<std::vector<Edge>> kinds = EdgeKinds(order, own);
  std::vector<PathPixel> pixels;
  for (std::size_t r = 0; r < order.size(); ++r) {
    for (const PathPixel& p : Trace(order[r]->points, kinds[r])) pixels.push_back(p);
  }
  std::stable_sort(pixels.begin(), pixels.end(),
                   [](const PathPixel& a, const PathPixel& b) { return a.kind < b.kind; });
  for (const PathPixel& p : pixels) {
    if (p.kind != Edge::kHidden) Plot(c, p.at.x, p.at.y, kEdgeColors[static_cast<int>(p.kind)]);
  }
}

}  // namespace morvane::art
