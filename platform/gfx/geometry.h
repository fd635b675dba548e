/*
 * Supplies the integer points, half-open rectangles and packed colours in which drawing code
 * measures and clips.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace morvane::gfx {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
};

// A rectangle (left, top)-(right, bottom); right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool Empty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  constexpr Rect Offset(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  // Rectangles that do not meet give an inverted result, not a zeroed one: (0,0)-(2,2) with
  // (5,0)-(7,2) gives left 5 and right 2, a width of -3. Test Empty() before using the sides.
  constexpr Rect Intersect(const Rect& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A 32-bit colour, 0x00RRGGBB.
using Color = std::uint32_t;

// Widening each channel to Color before its shift keeps the top byte zero.
constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (Color{r} << 16) | (Color{g} << 8) | Color{b};
}
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);

}  // namespace morvane::gfx
