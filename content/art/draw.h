#pragma once

#include <cstdlib>
#include <span>

#include "content/art/random.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"

namespace morvane::art {

using gfx::Bitmap;
using gfx::Color;
using gfx::Point;
using gfx::Rect;

// Plain raster shapes for pictures drawn at their final size: every shape is pixel-exact,
// nothing is anti-aliased, so lines stay crisp on the 240 × 320 screen.

struct PointF {
  double x = 0;
  double y = 0;
};

// One pixel, or nothing outside the picture, so drawing code can run shapes off the edges.
inline void Plot(Bitmap& c, int x, int y, Color color) {
  if (c.Bounds().Contains({x, y})) c.Set(x, y, color);
}
// The pixel at (x, y); white outside the picture.
inline Color PixelAt(const Bitmap& c, int x, int y) {
  return c.Bounds().Contains({x, y}) ? c.At(x, y) : gfx::kWhite;
}

// Blends `b` over `a` by amount/255.
Color Mix(Color a, Color b, int amount);
// `c` made lighter (positive steps) or darker (negative), each step 8 levels per channel.
Color Shade(Color c, int steps);

void FillRect(Bitmap& c, const Rect& r, Color color);
void FrameRect(Bitmap& c, const Rect& r, Color color);
// A raised or sunken bevel: light on the top and left edges, dark on the bottom and right.
void Bevel(Bitmap& c, const Rect& r, Color light, Color dark);
void Line(Bitmap& c, Point a, Point b, Color color);
// Calls visit(Point) for each pixel of the Bresenham line from `a` to `b`, both ends included.
template <typename Visit>
void ForEachLinePixel(Point a, Point b, Visit visit) {
  int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    visit(a);
    if (a.x == b.x && a.y == b.y) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, a.x += sx;
    if (e2 <= dx) err += dx, a.y += sy;
  }
}
// A line of `on` pixels drawn, `off` left, repeated.
void DashedLine(Bitmap& c, Point a, Point b, Color color, int on, int off);
void FillEllipse(Bitmap& c, const Rect& box, Color color);
void FrameEllipse(Bitmap& c, const Rect& box, Color color);
// Even-odd fill of a polygon given in pixel coordinates; pixel centres decide coverage.
void FillPolygon(Bitmap& c, std::span<const PointF> points, Color color);
void PolyLine(Bitmap& c, std::span<const PointF> points, Color color, bool closed);

// Ordered (Bayer 4 × 4) dithering between two colours: `level` 0 gives all `a`, 16 all `b`.
bool DitherPicks(int x, int y, int level);
void DitherFill(Bitmap& c, const Rect& r, Color a, Color b, int level);
// A top-to-bottom blend from `top` to `bottom`, dithered between 4 shades per step.
void VerticalGradient(Bitmap& c, const Rect& r, Color top, Color bottom);
// Scattered single pixels of `speck` at `per_mille` density, for paper and leather grain.
void Speckle(Bitmap& c, const Rect& r, Color speck, int per_mille, Random& random);

// The part `r` of `src`; white where `r` runs off it.
Bitmap Crop(const Bitmap& src, const Rect& r);
// Copies `src` with its top-left corner at `at`; with `keyed`, white pixels are left out.
void Paste(Bitmap& dst, const Bitmap& src, Point at, bool keyed = false);

}  // namespace morvane::art
