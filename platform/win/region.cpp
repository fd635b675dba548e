/*
 * Keeps areas as plain lists of rectangles. AddRequest gathers repaint requests, which may
 * overlap; RequestsToRegion turns them into pieces that don't, and Subtract and Intersect then cut
 * such a list without making overlaps.
 */
#include "platform/win/region.h"

#include <algorithm>

namespace morvane::win {
namespace {

// Requests beyond this many fold into one bounding box.
constexpr std::size_t kMaxRequests = 16;

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

Rect Bounding(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

std::vector<Rect> Subtract(const std::vector<Rect>& region, const Rect& hole) {
  std::vector<Rect> out;
  for (const Rect& r : region) {
    Rect cut = r.Intersect(hole);
    if (cut.Empty()) {
      out.push_back(r);
      continue;
    }
    // Up to four bands around the hole: above, below, left and right of it.
    const Rect pieces[] = {{r.left, r.top, r.right, cut.top},
                           {r.left, cut.bottom, r.right, r.bottom},
                           {r.left, cut.top, cut.left, cut.bottom},
                           {cut.right, cut.top, r.right, cut.bottom}};
    for (const Rect& p : pieces) {
      if (!p.Empty()) out.push_back(p);
    }
  }
  return out;
}

std::vector<Rect> Intersect(const std::vector<Rect>& region, const Rect& box) {
  std::vector<Rect> out;
  for (const Rect& r : region) {
    Rect cut = r.Intersect(box);
    if (!cut.Empty()) out.push_back(cut);
  }
  return out;
}

void AddRequest(std::vector<Rect>& requests, const Rect& r) {
  if (r.Empty()) return;
  for (const Rect& old : requests) {
    if (Inside(r, old)) return;
  }
  std::erase_if(requests, [&](const Rect& old) { return Inside(old, r); });
  requests.push_back(r);
  // The seventeenth request folds the list to one box, which may also cover ground nobody asked
  // for.
  if (requests.size() > kMaxRequests) {
    Rect box = requests.front();
    for (const Rect& q : requests) box = Bounding(box, q);
    requests.assign(1, box);
  }
}

std::vector<Rect> RequestsToRegion(const std::vector<Rect>& requests) {
  std::vector<Rect> region;
  for (const Rect& r : requests) {
    std::vector<Rect> fresh{r};
    // Only the part not yet covered is added: after {0, 0, 10, 10}, the request {5, 0, 15, 10}
    // adds just {10, 0, 15, 10}.
    for (const Rect& have : region) fresh = Subtract(fresh, have);
    region.insert(region.end(), fresh.begin(), fresh.end());
  }
  return region;
}

}  // namespace morvane::win
