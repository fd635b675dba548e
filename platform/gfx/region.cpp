/*
 * Does set arithmetic on pixel areas kept as lists of rectangles. AddOutside does the cutting: the
 * constructor strips each new rectangle of what is already covered, and Subtract takes the hole
 * out of each rectangle in turn. Cutting or shifting disjoint rectangles leaves them disjoint, so
 * the other methods need no overlap test.
 */
#include "platform/gfx/region.h"

namespace morvane::gfx {
namespace {

// The parts of `r` outside `hole`: up to four bands, above, below, left and right of it.
void AddOutside(const Rect& r, const Rect& hole, std::vector<Rect>& out) {
  Rect cut = r.Intersect(hole);
  if (cut.Empty()) {
    out.push_back(r);
    return;
  }
  // The side bands span only the height of the cut, so the pieces never overlap. For (0,0)-(10,10)
  // and the hole (2,3)-(5,6) they are (0,0)-(10,3), (0,6)-(10,10), (0,3)-(2,6) and (5,3)-(10,6).
  const Rect pieces[] = {{r.left, r.top, r.right, cut.top},
                         {r.left, cut.bottom, r.right, r.bottom},
                         {r.left, cut.top, cut.left, cut.bottom},
                         {cut.right, cut.top, r.right, cut.bottom}};
  for (const Rect& p : pieces) {
    if (!p.Empty()) out.push_back(p);
  }
}

}  // namespace

Region::Region(const std::vector<Rect>& rects) {
  for (const Rect& r : rects) {
    if (r.Empty()) continue;
    std::vector<Rect> fresh{r};
    for (const Rect& have : rects_) {
      std::vector<Rect> rest;
      for (const Rect& piece : fresh) AddOutside(piece, have, rest);
      fresh = std::move(rest);
    }
    rects_.insert(rects_.end(), fresh.begin(), fresh.end());
  }
}

Region Region::Subtract(const Rect& hole) const {
  Region out;
  for (const Rect& r : rects_) AddOutside(r, hole, out.rects_);
  return out;
}

Region Region::Intersect(const Rect& box) const {
  Region out;
  for (const Rect& r : rects_) {
    Rect cut = r.Intersect(box);
    if (!cut.Empty()) out.rects_.push_back(cut);
  }
  return out;
}

Region Region::Intersect(const Region& other) const {
  Region out;
  for (const Rect& r : rects_) {
    Region part = other.Intersect(r);
    out.rects_.insert(out.rects_.end(), part.rects_.begin(), part.rects_.end());
  }
  return out;
}

Region Region::Offset(int dx, int dy) const {
  Region out;
  for (const Rect& r : rects_) out.rects_.push_back(r.Offset(dx, dy));
  return out;
}

}  // namespace morvane::gfx
