#pragma once

#include <vector>

#include "platform/gfx/geometry.h"

namespace morvane::gfx {

// A set of pixels as a list of non-empty rectangles that do not overlap, so that drawing
// through it never touches a pixel twice.
class Region {
 public:
  Region() = default;
  // The union of `rects`, which may overlap: each rectangle adds what the earlier ones do not
  // cover yet.
  Region(const std::vector<Rect>& rects);  // NOLINT: a rectangle list reads as a region
  Region(std::initializer_list<Rect> rects) : Region(std::vector<Rect>(rects)) {}

  const std::vector<Rect>& Rects() const { return rects_; }
  bool Empty() const { return rects_.empty(); }

  // The part outside `hole`.
  Region Subtract(const Rect& hole) const;
  // The part inside `box`.
  Region Intersect(const Rect& box) const;
  // The part inside `other`.
  Region Intersect(const Region& other) const;
  Region Offset(int dx, int dy) const;

 private:
  std::vector<Rect> rects_;
};

}  // namespace morvane::gfx
