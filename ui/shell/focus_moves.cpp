#include "ui/shell/focus_moves.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace morvane::ui {
namespace {

// Twice the centre, so that halves stay whole.
gfx::Point Centre2(const gfx::Rect& r) {
  return {r.left + r.right, r.top + r.bottom};
}

}  // namespace

std::vector<std::size_t> ReadingOrder(std::span<const gfx::Rect> rects) {
  std::vector<std::size_t> order(rects.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const gfx::Rect& ra = rects[a];
    const gfx::Rect& rb = rects[b];
    return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
  });
  return order;
}

std::optional<std::size_t> NearestToward(std::span<const gfx::Rect> rects, const gfx::Rect& from,
                                         Direction direction) {
  // The way as a step (dx, dy), and the edge of `from` on that side, doubled as the centres are.
  struct Way {
    int dx, dy, edge;
  };
  const Way way = direction == Direction::kLeft    ? Way{-1, 0, 2 * from.left}
                  : direction == Direction::kRight ? Way{1, 0, 2 * from.right}
                  : direction == Direction::kUp    ? Way{0, -1, 2 * from.top}
                                                   : Way{0, 1, 2 * from.bottom};
  const gfx::Point c = Centre2(from);
  std::optional<std::size_t> best;
  long long bestCost = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const gfx::Point t = Centre2(rects[i]);
    // Only what lies past that edge: a target far below and a little to the left is not
    // "left".
    const int past = (way.dx != 0 ? t.x : t.y) - way.edge;
    if (past * (way.dx + way.dy) <= 0) continue;
    const long long along = (t.x - c.x) * way.dx + (t.y - c.y) * way.dy;
    const long long across = std::abs((t.x - c.x) * way.dy + (t.y - c.y) * way.dx);
    const long long cost = along + 2 * across;
    if (!best || cost < bestCost) best = i, bestCost = cost;
  }
  return best;
}

}  // namespace morvane::ui
