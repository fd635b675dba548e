/*
 * Draws plain shapes into a bitmap pixel by pixel. The shapes build on one another: solid fills
 * run through HorizontalSpan, lines through DashedLine and rectangular frames through Bevel. Each
 * write ends in Plot, which ignores points outside the picture. Rectangles exclude their right and
 * bottom edges while spans include both ends, hence the - 1 terms.
 */
#include "content/art/draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvane::art {
namespace {

int Channel(Color c, int shift) {
  return static_cast<int>((c >> shift) & 0xFF);
}

Color Pack(int r, int g, int b) {
  auto clamp = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  return gfx::Rgb(clamp(r), clamp(g), clamp(b));
}

void HorizontalSpan(Bitmap& c, int x0, int x1, int y, Color color) {
  for (int x = x0; x <= x1; ++x) Plot(c, x, y, color);
}

// Holds each value from 0 to 15 once, so level n picks n of the 16 cells.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

Color Mix(Color a, Color b, int amount) {
  auto blend = [&](int shift) {
    // From 200 to 100 at amount 140 the change is -14000 / 255 = -54, cut toward zero, giving 146.
    return Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * amount / 255;
  };
  return Pack(blend(16), blend(8), blend(0));
}

Color Shade(Color c, int steps) {
  int d = steps * 8;
  return Pack(Channel(c, 16) + d, Channel(c, 8) + d, Channel(c, 0) + d);
}

void FillRect(Bitmap& c, const Rect& r, Color color) {
  Rect clipped = r.Intersect(c.Bounds());
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    HorizontalSpan(c, clipped.left, clipped.right - 1, y, color);
  }
}

void FrameRect(Bitmap& c, const Rect& r, Color color) {
  if (r.Empty()) return;
  Bevel(c, r, color, color);
}

void Bevel(Bitmap& c, const Rect& r, Color light, Color dark) {
  if (r.Empty()) return;
  HorizontalSpan(c, r.left, r.right - 1, r.top, light);
  HorizontalSpan(c, r.left, r.right - 1, r.bottom - 1, dark);
  for (int y = r.top; y < r.bottom; ++y) {
    Plot(c, r.left, y, light);
    Plot(c, r.right - 1, y, dark);
  }
  // The columns above overwrote the ends of the rows, leaving the bottom left corner light; the
  // dark edge takes it back.
  Plot(c, r.left, r.bottom - 1, dark);
}

void DashedLine(Bitmap& c, Point a, Point b, Color color, int on, int off) {
  int step = 0;
  ForEachLinePixel(a, b, [&](Point p) {
    // Skipped pixels count as steps too. With on = 3 and off = 2, steps 0 to 2 are drawn, 3 and 4
    // left out.
    if (off == 0 || step % (on + off) < on) Plot(c, p.x, p.y, color);
    ++step;
  });
}

void Line(Bitmap& c, Point a, Point b, Color color) {
  DashedLine(c, a, b, color, 1, 0);
}

namespace {

// Calls span(x0, x1, y) for each row of the ellipse inscribed in `box`.
template <typename SpanFn>
void EllipseRows(const Rect& box, SpanFn span) {
  double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
  double cx = box.left + rx, cy = box.top + ry;
  for (int y = box.top; y < box.bottom; ++y) {
    // Rows are measured at their pixel centres. In a 4 × 4 box at 0, the first row has t = -0.75
    // and half = 1.32, giving columns 1 to 2; the second gives 0 to 3.
    double t = (y + 0.5 - cy) / ry;
    double half = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
    int x0 = static_cast<int>(std::lround(cx - half));
    int x1 = static_cast<int>(std::lround(cx + half)) - 1;
    if (x1 >= x0) span(x0, x1, y);
  }
}

}  // namespace

void FillEllipse(Bitmap& c, const Rect& box, Color color) {
  EllipseRows(box, [&](int x0, int x1, int y) { HorizontalSpan(c, x0, x1, y, color); });
}

void FrameEllipse(Bitmap& c, const Rect& box, Color color) {
  // Joins the row ends of consecutive rows so that steep parts have no gaps.
  int prev0 = 0, prev1 = 0, prevY = -1;
  EllipseRows(box, [&](int x0, int x1, int y) {
    if (prevY < 0 || y == box.bottom - 1) {
      HorizontalSpan(c, x0, x1, y, color);
    } else {
      Line(c, {prev0, prevY}, {x0, y}, color);
      Line(c, {prev1, prevY}, {x1, y}, color);
    }
    prev0 = x0, prev1 = x1, prevY = y;
  });
}

void FillPolygon(Bitmap& c, std::span<const PointF> points, Color color) {
  if (points.size() < 3) return;
  double top = points[0].y, bottom = points[0].y;
  for (const PointF& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  int y0 = std::max(0, static_cast<int>(std::floor(top)));
  int y1 = std::min(c.Height() - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<double> crossings;
  for (int y = y0; y <= y1; ++y) {
    double sy = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const PointF& a = points[i];
      const PointF& b = points[(i + 1) % points.size()];
      // Counting only one end as inside keeps the crossings even in number, and skips level edges,
      // so b.y - a.y is never zero below.
      if ((a.y <= sy) != (b.y <= sy))
        crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // A pixel is filled if its centre is at or right of the left crossing and left of the right
      // one: 2.3 and 5.5 give pixels 2 to 4.
      int x0 = static_cast<int>(std::ceil(crossings[i] - 0.5));
      int x1 = static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1;
      HorizontalSpan(c, std::max(x0, 0), std::min(x1, c.Width() - 1), y, color);
    }
  }
}

void PolyLine(Bitmap& c, std::span<const PointF> points, Color color, bool closed) {
  auto pixel = [](const PointF& p) {
    return Point{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
  };
  // An open line has one segment fewer than points; with no points, subtracting 1 would wrap the
  // unsigned size.
  std::size_t segments = closed ? points.size() : points.size() - (points.empty() ? 0 : 1);
  for (std::size_t i = 0; i < segments; ++i) {
    Line(c, pixel(points[i]), pixel(points[(i + 1) % points.size()]), color);
  }
}

bool DitherPicks(int x, int y, int level) {
  return kBayer[y & 3][x & 3] < level;
}

void DitherFill(Bitmap& c, const Rect& r, Color a, Color b, int level) {
  Rect clipped = r.Intersect(c.Bounds());
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x)
      Plot(c, x, y, DitherPicks(x, y, level) ? b : a);
  }
}

void VerticalGradient(Bitmap& c, const Rect& r, Color top, Color bottom) {
  if (r.Height() <= 0) return;
  for (int y = r.top; y < r.bottom; ++y) {
    // 8 solid shades, each blended to the next over 16 dither levels.
    int t = (y - r.top) * 8 * 16 / std::max(1, r.Height() - 1);
    // At height 129, row 20 has t = 20, so band 1 and level 4. The cap at 7 keeps the amount for
    // `b` within 255.
    int band = std::min(t / 16, 7), level = t % 16;
    Color a = Mix(top, bottom, band * 255 / 8), b = Mix(top, bottom, (band + 1) * 255 / 8);
    DitherFill(c, {r.left, y, r.right, y + 1}, a, b, level);
  }
}

void Speckle(Bitmap& c, const Rect& r, Color speck, int per_mille, Random& random) {
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      // One number is drawn for each pixel of `r`, even outside the picture, so resizing `r`
      // shifts what the caller draws from `random` next.
      if (RandomBelow(random, 1000) < per_mille) Plot(c, x, y, speck);
    }
  }
}

void Paste(Bitmap& dst, const Bitmap& src, Point at, bool keyed) {
  for (int y = 0; y < src.Height(); ++y) {
    for (int x = 0; x < src.Width(); ++x) {
      Color p = src.At(x, y);
      if (!keyed || p != gfx::kWhite) Plot(dst, at.x + x, at.y + y, p);
    }
  }
}

Bitmap Crop(const Bitmap& src, const Rect& r) {
  Bitmap out(r.Width(), r.Height());
  // The negative offset moves the corner of `r` to (0, 0): with r.left = 36, column 40 lands in
  // column 4.
  Paste(out, src, {-r.left, -r.top});
  return out;
}

}  // namespace morvane::art
