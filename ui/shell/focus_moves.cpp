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
  const gfx::Point c = Centre2(from);
  std::optional<std::size_t> best;
  long long bestCost = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const gfx::Point t = Centre2(rects[i]);
    long long along = 0;
    long long across = 0;
    switch (direction) {
      case Direction::kLeft:
        along = c.x - t.x, across = std::abs(t.y - c.y);
        break;
      case Direction::kRight:
        along = t.x - c.x, across = std::abs(t.y - c.y);
        break;
      case Direction::kUp:
        along = c.y - t.y, across = std::abs(t.x - c.x);
        break;
      case Direction::kDown:
        along = t.y - c.y, across = std::abs(t.x - c.x);
        break;
    }
    // Only what lies past that edge: a target far below and a little to the left is not
    // "left".
    const bool beyond = direction == Direction::kLeft    ? t.x < 2 * from.left
                        : direction == Direction::kRight ? t.x > 2 * from.right
                        : direction == Direction::kUp    ? t.y < 2 * from.top
                                                         : t.y > 2 * from.bottom;
    if (!beyond) continue;
    const long long cost = along + 2 * across;
    if (!best || cost < bestCost) best = i, bestCost = cost;
  }
  return best;
}

}  // namespace morvane::ui
