#include "content/art/props.h"

#include <cmath>

#include "content/art/draw.h"
#include "content/art/palette.h"
#include "content/art/random.h"
#include "ui/layout/title_layout.h"

namespace morvane::art {

void WoodGrain(Bitmap& c, const Rect& r, std::uint64_t seed) {
  Random random{seed};
  double phase = RandomBelow(random, 100) / 10.0;
  for (int y = r.top; y < r.bottom; ++y) {
    // Each row gets a tone from slow waves, so the grain reads as long planks.
    double wave = std::sin(y * 0.55 + phase) + 0.6 * std::sin(y * 1.7 + phase * 2);
    Color row = Mix(kWoodDark, kWood, static_cast<int>(150 + 60 * wave));
    for (int x = r.left; x < r.right; ++x) {
      int knot = RandomBelow(random, 1000);
      Color p = row;
      if (knot < 60) p = Shade(row, -1);
      if (knot > 985) p = kWoodLight;
      Plot(c, x, y, p);
    }
  }
}

void Leather(Bitmap& c, const Rect& r, std::uint64_t seed) {
  Random random{seed};
  FillRect(c, r, kBlotter);
  Speckle(c, r, kBlotterDark, 120, random);
  Speckle(c, r, Shade(kBlotter, 1), 60, random);
}

void PaperSheet(Bitmap& c, const Rect& r, Color paper) {
  Rect sheet{r.left, r.top, r.right - 3, r.bottom - 3};
  FillRect(c, {r.left + 3, r.top + 3, r.right, r.bottom}, Mix(kBlotterDark, kInk, 120));
  FillRect(c, sheet, paper);
  FrameRect(c, sheet, kPaperEdge);
}

void RubberStamp(Bitmap& c, const Fonts& fonts, const Rect& r, std::string_view text, Color ink) {
  FrameRect(c, r, ink);
  FrameRect(c, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, ink);
  Font font{Typeface::kSansBold, std::max(8, r.Height() - 8)};
  int top = r.top + (r.Height() - fonts.LineHeight(font)) / 2;
  fonts.Draw(c, font, {(r.left + r.right) / 2, top}, text, ink, Align::kCenter);
  // Worn rubber: a few pixels of the impression stay paper-coloured.
  Random random = SeededBy(text);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (PixelAt(c, x, y) == ink && RandomBelow(random, 100) < 12)
        Plot(c, x, y, Mix(ink, kPaper, 150));
    }
  }
}

void Emblem(Bitmap& c, const Rect& box, EmblemDetail detail) {
  int w = box.Width(), h = box.Height();
  FillEllipse(c, box, kBrass);
  Rect inner{box.left + w / 10, box.top + h / 10, box.right - w / 10, box.bottom - h / 10};
  FillEllipse(c, inner, kNavy);
  FrameEllipse(c, box, Shade(kBrass, -6));
  double cx = box.left + w / 2.0, cy = box.top + h / 2.0;
  double outer = inner.Width() * 0.42, waist = inner.Width() * 0.11;
  // Four long points and four short ones make the compass star. Large emblems draw the short
  // points first, so the long points' edges run whole to the centre.
  bool small = detail == EmblemDetail::kFourPoints;
  auto point = [&](int i) {
    double a = i * M_PI / 4, len = i % 2 == 0 ? outer : outer * 0.55;
    PointF tri[3] = {{cx + std::cos(a) * len, cy + std::sin(a) * len},
                     {cx + std::cos(a + M_PI / 2) * waist, cy + std::sin(a + M_PI / 2) * waist},
                     {cx + std::cos(a - M_PI / 2) * waist, cy + std::sin(a - M_PI / 2) * waist}};
    FillPolygon(c, tri, i % 2 == 0 ? kPaper : kSteelLight);
  };
  if (small) {
    for (int i = 0; i < 8; i += 2) point(i);
  } else if (w >= 64) {
    for (int i = 1; i < 8; i += 2) point(i);
    for (int i = 0; i < 8; i += 2) point(i);
  } else {
    for (int i = 0; i < 8; ++i) point(i);
  }
  if (small) return;
  // The red centre grows with large emblems so it stays a point, not a speck.
  int dot = std::max(1, w / 40);
  FillEllipse(c,
              {static_cast<int>(cx) - dot, static_cast<int>(cy) - dot, static_cast<int>(cx) + dot,
               static_cast<int>(cy) + dot},
              kStampRed);
}

Bitmap ProgramIcon(int size) {
  Bitmap c(size, size, kNavy);
  // The bevel and the margin grow with the size, so large icons keep the small ones' look.
  int edge = std::max(1, size / 48);
  for (int i = 0; i < edge; ++i) {
    Bevel(c, {i, i, size - i, size - i}, Shade(kNavy, 4), kInk);
  }
  int margin = std::max(1, size / 16);
  // Below 32 pixels the short points and the centre would only blur the long points.
  Emblem(c, {margin, margin, size - margin, size - margin},
         size < 32 ? EmblemDetail::kFourPoints : EmblemDetail::kFull);
  return c;
}

Bitmap MaskableIcon(int size) {
  Bitmap c(size, size, kNavy);
  // An emblem of 3/4 of the side leaves a margin inside the safe circle for its outline.
  int margin = size / 8;
  Emblem(c, {margin, margin, size - margin, size - margin});
  return c;
}

void MenuBand(Bitmap& c, const Fonts& fonts, int top, std::string_view label) {
  const Rect strip = layout::MenuStrip(top);
  FillRect(c, {strip.left + 2, strip.top + 2, strip.right + 2, strip.bottom + 1},
           Mix(kWoodDark, kInk, 140));
  FillRect(c, strip, kCream);
  Bevel(c, strip, kPaper, kPaperEdge);
  FillRect(c, {strip.left, strip.top, strip.left + 6, strip.bottom}, kStampRed);
  Line(c, {strip.left + 14, strip.top + 8}, {strip.left + 18, strip.top + 8}, kInk);
  fonts.Draw(c, {Typeface::kSansBold, 12}, {strip.left + 26, strip.top + 2}, label, kInk);
}

void GreekedLines(Bitmap& c, const Rect& r, int spacing, Color color, std::uint64_t seed) {
  Random random{seed};
  for (int y = r.top; y + 1 <= r.bottom; y += spacing) {
    int x = r.left;
    bool last = RandomBelow(random, 6) == 0;
    int end = last ? r.left + r.Width() * RandomBetween(random, 30, 80) / 100 : r.right;
    while (x < end) {
      int word = RandomBetween(random, 3, 9);
      Line(c, {x, y}, {std::min(x + word, end) - 1, y}, color);
      x += word + 2;
    }
  }
}

}  // namespace morvane::art
