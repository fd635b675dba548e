/*
 * Draws a newspaper front page for an attack or an arrest: masthead, headline, a halftone photo
 * built from simple shapes, a caption and columns of imitation print. FrontPage seeds one Random
 * from the headline, and the photo draws from it before its state goes on to the print columns.
 * The same headline therefore repeats the same page, while an extra random draw in a photo also
 * changes the print. Later shapes cover earlier ones, so the drawing order decides what stands in
 * front.
 */
#include "content/art/news_art.h"

#include "content/art/draw.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/art/random.h"
#include "ui/layout/reader_layout.h"

namespace morvane::art {
namespace {

constexpr int kWidth = 210, kHeight = 240;
constexpr Color kNewsprint = gfx::Rgb(236, 232, 218);
constexpr Color kNewsInk = gfx::Rgb(34, 32, 30);
// Right and bottom are exclusive, so the photo is 122 × 84. Smoke, fire, van and figures use fixed
// page coordinates and don't follow if this rectangle moves.
constexpr Rect kPhoto{8, 86, 130, 170};

// A city skyline in newsprint halftone, shared by both photos.
void Skyline(Bitmap& c, Random& random, int ground) {
  // Buildings stand one pixel apart, and the last is cut at the photo's right edge. Nothing clips
  // the roofs: with heights up to 48, `ground` must be at least 134 to keep them below the photo's
  // top at 86.
  for (int x = kPhoto.left; x < kPhoto.right;) {
    int w = RandomBetween(random, 8, 18), h = RandomBetween(random, 18, 48);
    FillRect(c, {x, ground - h, std::min(x + w, kPhoto.right), ground},
             Mix(kNewsInk, kNewsprint, 70));
    // The smallest building, 8 × 18, gets one column of two windows; one cut to 4 pixels or less
    // gets none.
    for (int wy = ground - h + 4; wy < ground - 4; wy += 6) {
      for (int wx = x + 2; wx < std::min(x + w, kPhoto.right) - 2; wx += 4)
        Plot(c, wx, wy, kNewsprint);
    }
    x += w + 1;
  }
}

void AttackPhoto(Bitmap& c, Random& random) {
  DitherFill(c, kPhoto, kNewsprint, Mix(kNewsprint, kNewsInk, 110), 6);
  // A smoke column rising from the street, dark at its root.
  for (int i = 0; i < 14; ++i) {
    // Puffs rise 6 pixels a step while widening and fading. The last is centred at y = 82 with
    // radius 21, above the photo's top, so the puffs are intersected with kPhoto.
    int cx = 70 + RandomBetween(random, -10, 10) + i, cy = 160 - i * 6;
    int r = 8 + i;
    Rect puff{cx - r, cy - r / 2, cx + r, cy + r / 2};
    FillEllipse(c, puff.Intersect(kPhoto), Mix(kNewsInk, kNewsprint, 40 + i * 8));
  }
  // Drawn after the smoke so the buildings hide its foot, and before the fire so the flames stand
  // in front.
  Skyline(c, random, 168);
  FillEllipse(c, {60, 150, 84, 168}, kStampRed);  // the fire at the foot of the smoke
  FillEllipse(c, {66, 154, 78, 166}, kBrass);
}

void ArrestPhoto(Bitmap& c, Random& random) {
  DitherFill(c, kPhoto, kNewsprint, Mix(kNewsprint, kNewsInk, 90), 4);
  Skyline(c, random, 140);
  FillRect(c, {kPhoto.left, 140, kPhoto.right, kPhoto.bottom}, Mix(kNewsprint, kNewsInk, 60));
  // A police van with its light, and officers leading a man away.
  FillRect(c, {16, 118, 70, 156}, Mix(kNewsInk, kNewsprint, 40));
  FillRect(c, {22, 124, 40, 134}, kNewsprint);
  FillEllipse(c, {20, 152, 30, 162}, kNewsInk);
  FillEllipse(c, {54, 152, 64, 162}, kNewsInk);
  FillRect(c, {40, 113, 48, 118}, kNavy);
  for (int i = 0; i < 3; ++i) {
    // Figures are 10 pixels wide and 14 apart, which leaves gaps of 4. The middle one, paler and
    // without a cap, is the man being led away.
    int x = 84 + i * 14;
    FillEllipse(c, {x, 122, x + 8, 130}, kNewsInk);
    FillRect(c, {x - 1, 130, x + 9, 152}, i == 1 ? Mix(kNewsInk, kNewsprint, 120) : kNewsInk);
    FillRect(c, {x, 152, x + 3, 166}, kNewsInk);
    FillRect(c, {x + 5, 152, x + 8, 166}, kNewsInk);
    if (i != 1) FillRect(c, {x - 1, 121, x + 9, 124}, kNewsInk);  // caps
  }
}

}  // namespace

Bitmap FrontPage(const Fonts& fonts, Headline headline) {
  bool attack = headline == Headline::kAttack;
  Random random{attack ? 41u : 17u};
  Bitmap c(kWidth, kHeight, kNewsprint);
  FrameRect(c, c.Bounds(), kPaperEdge);
  fonts.Draw(c, {Typeface::kSerifBold, 22}, {kWidth / 2, 4}, "The Continental", kNewsInk,
             Align::kCenter);
  Line(c, {6, 30}, {kWidth - 7, 30}, kNewsInk);
  constexpr Font kSmallPrint{Typeface::kSmallPrint, kSmallPrintPixels};
  fonts.Draw(c, kSmallPrint, {8, 31}, "LATE EDITION", kNewsInk);
  fonts.Draw(c, kSmallPrint, {kWidth - 8, 31}, "PRICE 1.20", kNewsInk, Align::kRight);
  Line(c, {6, 41}, {kWidth - 7, 41}, kNewsInk);
  Line(c, {6, 43}, {kWidth - 7, 43}, kNewsInk);
  const layout::FrontPageWords& words =
      attack ? layout::kAttackFrontPage : layout::kArrestFrontPage;
  fonts.Draw(c, {Typeface::kSerifBold, 23}, {kWidth / 2, 47}, words.headline,
             attack ? kStampRed : kNewsInk, Align::kCenter);
  fonts.Draw(c, {Typeface::kSerif, 11}, {kWidth / 2, 72}, words.standfirst, kNewsInk,
             Align::kCenter);
  if (attack) {
    AttackPhoto(c, random);
  } else {
    ArrestPhoto(c, random);
  }
  // Framed after the photo is drawn, since its fills reach the edges and would cover the line.
  FrameRect(c, kPhoto, kNewsInk);
  fonts.DrawWrapped(
      c, {Typeface::kSmallPrint, kSmallPrintPixels}, {kPhoto.left, 172, kPhoto.right, 196},
      attack ? "Emergency crews at the scene last night." : "Officers lead a suspect away.",
      kNewsInk);
  // Columns of small print beside and below the photo.
  Color print = Mix(kNewsprint, kNewsInk, 150);
  GreekedLines(c, {136, 88, kWidth - 8, 170}, 3, print, random.state);
  fonts.Draw(c, {Typeface::kSerifBold, 9}, {8, 196},
             attack ? "Security services under fire" : "Quiet work behind the arrests", kNewsInk);
  for (int col = 0; col < 3; ++col) {
    int left = 8 + col * 66;
    // Columns start at 8, 74 and 140. Adding `col` passes a different value for each, so
    // neighbours needn't show the same pattern.
    GreekedLines(c, {left, 210, left + 60, kHeight - 6}, 3, print, random.state + col);
  }
  return c;
}

}  // namespace morvane::art
