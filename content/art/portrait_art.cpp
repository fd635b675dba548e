/*
 * Turns a person's name, sex, age, origin and index into a fixed appearance, then paints that
 * appearance as a portrait or a small map icon. DecideLook makes all the random choices and stores
 * them in a Look; the drawing code below it takes no random draws, so both pictures come from the
 * same decisions. Both go through DrawPerson, which measures the head once and paints from back to
 * front: backdrop, hair behind the shoulders, clothes, face, then features. Proportions are given
 * in portrait units and scaled by Frame, while a flag leaves out the finest details for the icon.
 */
#include "content/art/portrait_art.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/art/draw.h"
#include "content/art/palette.h"
#include "content/art/random.h"

namespace morvane::art {
namespace {

using gfx::Rgb;

// Complexions and hair by region, lightest first: the draws pick within a region's range.
constexpr std::array<Color, 7> kSkins = {Rgb(248, 220, 202), Rgb(242, 206, 186), Rgb(234, 198, 170),
                                         Rgb(224, 184, 150), Rgb(208, 166, 128), Rgb(192, 148, 110),
                                         Rgb(170, 124, 90)};
// The enumerators are indices into kHairs, so the two lists must keep the same order and length.
// The enum is unscoped so that a picked value can index the array directly.
enum HairColour { kBlack, kDarkBrown, kBrown, kLightBrown, kBlond, kAsh, kAuburn, kGinger };
constexpr std::array<Color, 8> kHairs = {Rgb(36, 30, 30),   Rgb(68, 46, 32),    Rgb(106, 72, 44),
                                         Rgb(146, 108, 70), Rgb(216, 182, 112), Rgb(190, 174, 142),
                                         Rgb(132, 62, 36),  Rgb(188, 94, 46)};
constexpr Color kGray = Rgb(150, 148, 146), kSaltPepper = Rgb(108, 104, 100),
                kWhiteHair = Rgb(228, 226, 220);

// The skin bounds are indices into kSkins. The four hair entries are equally likely picks, so
// listing a colour twice doubles its chance: in the first region kBlond fills two of the four
// places.
struct Region {
  std::array<std::string_view, 6> origins;
  int skin_from, skin_to;
  std::array<HairColour, 4> hairs;
  int freckle_percent;
};

constexpr Region kRegions[] = {
    {{"Norwegian", "Swedish", "Danish", "Finnish"}, 0, 2, {kBlond, kAsh, kLightBrown, kBlond}, 10},
    {{"Irish", "Breton"}, 0, 1, {kAuburn, kGinger, kDarkBrown, kBrown}, 45},
    {{"Dutch", "Flemish", "German", "Austrian", "Swiss"},
     1,
     3,
     {kBrown, kLightBrown, kBlond, kAsh},
     5},
    {{"Polish", "Czech"}, 1, 3, {kLightBrown, kAsh, kBrown, kDarkBrown}, 5},
    {{"French"}, 1, 4, {kDarkBrown, kBrown, kBlack, kLightBrown}, 5},
    {{"Spanish", "Basque", "Italian", "Sardinian", "Greek"},
     3,
     5,
     {kBlack, kDarkBrown, kDarkBrown, kBrown},
     0},
};

const Region& RegionOf(std::string_view origin) {
  for (const Region& r : kRegions) {
    if (std::find(r.origins.begin(), r.origins.end(), origin) != r.origins.end()) return r;
  }
  // An origin that no row lists gets the fifth row, the French one, with its wide skin range. The
  // index is a position, so inserting or moving rows above it changes this default.
  return kRegions[4];
}

constexpr std::array<Color, 12> kClothes = {
    Rgb(40, 52, 84),  Rgb(64, 66, 72),    Rgb(110, 86, 60), Rgb(88, 94, 58),
    Rgb(112, 40, 50), Rgb(176, 140, 96),  Rgb(38, 38, 42),  Rgb(70, 98, 140),
    Rgb(40, 82, 62),  Rgb(130, 130, 136), Rgb(150, 60, 90), Rgb(200, 190, 160)};
constexpr std::array<Color, 6> kAccents = {Rgb(150, 30, 40), Rgb(30, 40, 90),    Rgb(200, 170, 60),
                                           Rgb(60, 110, 70), Rgb(240, 240, 236), Rgb(90, 60, 120)};
constexpr std::array<Color, 6> kBackdrops = {Rgb(204, 214, 224), Rgb(216, 210, 196),
                                             Rgb(196, 212, 206), Rgb(222, 216, 226),
                                             Rgb(200, 200, 206), Rgb(226, 220, 204)};

// Costs exactly one draw and gives each slot the same weight, so repeated entries in a list are
// how a choice is made more common.
template <typename T, std::size_t N>
T Pick(Random& r, const std::array<T, N>& options) {
  return options[RandomBelow(r, static_cast<int>(N))];
}

Color AgedHair(Random& r, Color natural, int age) {
  // The roll is taken before age is looked at, so everyone uses one draw here and the age limits
  // can change without shifting the choices that follow.
  int roll = RandomBelow(r, 100);
  // From 60 on, rolls 0 to 44 give white, 45 to 84 gray, and the remaining 15 in 100 keep the
  // natural colour.
  if (age >= 60) return roll < 45 ? kWhiteHair : roll < 85 ? kGray : natural;
  // In the fifties, 30 in 100 turn salt-and-pepper, 20 in 100 gray, and half keep their colour.
  if (age >= 50) return roll < 30 ? kSaltPepper : roll < 50 ? kGray : natural;
  return natural;
}

}  // namespace

Look DecideLook(const PersonLook& person, int index) {
  // Every choice below reads from this one sequence, so the order of the draws is part of the
  // result. Adding, removing or moving a draw changes everything decided after it, for each person
  // who reaches it.
  Random r = SeededBy(person.name, static_cast<std::uint64_t>(index));
  const Region& region = RegionOf(person.origin);
  Look look;
  look.female = person.female;
  look.age = person.age;
  // The backdrop cycles with the index and uses no draw, so neighbours in the list differ: index 7
  // gets backdrop 1.
  look.backdrop = kBackdrops[index % kBackdrops.size()];
  look.skin = kSkins[RandomBetween(r, region.skin_from, region.skin_to)];
  look.hair = AgedHair(r, kHairs[Pick(r, region.hairs)], person.age);
  look.freckles = RandomBelow(r, 100) < region.freckle_percent;
  look.face_width = look.female ? RandomBetween(r, 15, 17) : RandomBetween(r, 16, 20);
  look.face_height = RandomBetween(r, 20, 24);
  // The short circuit means only men use a draw here, so the sequences of men and women part at
  // this point.
  look.square_jaw = !look.female && RandomBelow(r, 3) == 0;
  using H = Look::Hair;
  if (look.female) {
    constexpr std::array<H, 6> styles = {H::kLong,  H::kBob,   H::kBun,
                                         H::kCurly, H::kShort, H::kLong};
    look.hair_style = Pick(r, styles);
    look.earrings = RandomBelow(r, 2) == 0;
  } else {
    constexpr std::array<H, 7> young = {H::kShort,    H::kSidePart, H::kCrew, H::kCurly,
                                        H::kSidePart, H::kShort,    H::kLong};
    constexpr std::array<H, 6> older = {H::kSidePart, H::kReceding, H::kBald,
                                        H::kShort,    H::kReceding, H::kCrew};
    look.hair_style = person.age >= 50 ? Pick(r, older) : Pick(r, young);
    // Three of the seven entries are kNone, so a bit under half of the men are clean-shaven.
    constexpr std::array<Look::Beard, 7> beards = {
        Look::Beard::kNone, Look::Beard::kNone,   Look::Beard::kMustache, Look::Beard::kFull,
        Look::Beard::kNone, Look::Beard::kGoatee, Look::Beard::kStubble};
    look.beard = Pick(r, beards);
  }
  int glasses_roll = RandomBelow(r, 100);
  // The chance grows by one point for every two years: 35 in 100 at age 40, 45 at age 60.
  int glasses_chance = 15 + person.age / 2;
  if (glasses_roll < glasses_chance) {
    constexpr std::array<Look::Glasses, 5> frames = {Look::Glasses::kRound, Look::Glasses::kSquare,
                                                     Look::Glasses::kSquare, Look::Glasses::kRound,
                                                     Look::Glasses::kDark};
    look.glasses = Pick(r, frames);
  }
  using C = Look::Clothes;
  constexpr std::array<C, 6> men = {C::kSuitTie,    C::kSuitOpen, C::kSweater,
                                    C::kTurtleneck, C::kLeather,  C::kSuitTie};
  constexpr std::array<C, 6> women = {C::kBlouse,     C::kSuitOpen, C::kSweater,
                                      C::kTurtleneck, C::kBlouse,   C::kLeather};
  // Both lists need the same length, because the conditional must yield a single array type.
  look.outfit = Pick(r, look.female ? women : men);
  // Leather has a fixed colour and skips the draw, so the accent then comes from the draw that
  // would have chosen the clothes colour.
  look.clothes = look.outfit == C::kLeather ? Rgb(40, 34, 30) : Pick(r, kClothes);
  look.accent = Pick(r, kAccents);
  return look;
}

namespace {

// Fills the ellipse only from row `from` down: the face below a hairline.
void FillEllipseFrom(Bitmap& c, const Rect& box, Color color, int from) {
  // The ellipse goes on a scratch layer first, so its shape can be read back without confusing it
  // with ink already on the canvas. Only the rows from the cut-off down are then copied in the
  // wanted colour.
  Bitmap layer(c.Width(), c.Height());
  FillEllipse(layer, box, kInk);
  for (int y = std::max(from, 0); y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      if (PixelAt(layer, x, y) == kInk) Plot(c, x, y, color);
    }
  }
}

// The head-and-shoulders drawing at a scale: `u` is the portrait's own unit grid, so the
// 40 × 44 portrait and the 16 × 21 icon share one set of proportions.
struct Frame {
  int width, height;
  double scale;
  // Rounds to the nearest pixel for positive values and serves both axes. At the icon's 0.45 scale
  // X(1) is 0 and X(2) is 1, so one-unit offsets vanish in the icon.
  int X(double v) const { return static_cast<int>(v * scale + 0.5); }
  Rect R(double l, double t, double r, double b) const { return {X(l), X(t), X(r), X(b)}; }
};

void DrawClothes(Bitmap& c, const Look& look, const Frame& f) {
  using C = Look::Clothes;
  Color dark = Shade(look.clothes, -3);
  // The ellipse reaches down to 62, well below the 44-unit canvas, so only its upper arc shows, as
  // shoulders.
  FillEllipse(c, f.R(1, 33, 39, 62), look.clothes);
  FillRect(c, f.R(16.5, 28, 23.5, 36), Shade(look.skin, -2));  // neck
  switch (look.outfit) {
    case C::kSuitTie:
    case C::kSuitOpen: {
      PointF shirt[3] = {
          {f.scale * 15, f.scale * 34}, {f.scale * 25, f.scale * 34}, {f.scale * 20, f.scale * 44}};
      FillPolygon(c, shirt, kPaper);
      if (look.outfit == C::kSuitTie) {
        // The shirt is filled with kPaper, so a tie of that colour would disappear; it becomes red
        // instead.
        FillRect(c, f.R(19, 35, 21.5, 44), look.accent == kPaper ? kStampRed : look.accent);
      } else {
        FillRect(c, f.R(18, 34, 22, 37), Shade(look.skin, -2));
      }
      Line(c, {f.X(15), f.X(34)}, {f.X(19), f.X(44)}, dark);
      Line(c, {f.X(25), f.X(34)}, {f.X(21), f.X(44)}, dark);
      break;
    }
    case C::kSweater:
      FillEllipse(c, f.R(15, 32, 25, 37), dark);
      // The smaller skin-coloured ellipse covers the middle of the dark one and leaves a rim as
      // the collar.
      FillEllipse(c, f.R(16.5, 32, 23.5, 35.5), Shade(look.skin, -2));
      break;
    case C::kTurtleneck:
      FillRect(c, f.R(16, 30, 24, 36), Shade(look.clothes, 1));
      break;
    case C::kBlouse: {
      PointF v[3] = {
          {f.scale * 16, f.scale * 33}, {f.scale * 24, f.scale * 33}, {f.scale * 20, f.scale * 40}};
      FillPolygon(c, v, Shade(look.skin, -1));
      Line(c, {f.X(16), f.X(33)}, {f.X(20), f.X(40)}, look.accent);
      Line(c, {f.X(24), f.X(33)}, {f.X(20), f.X(40)}, look.accent);
      break;
    }
    case C::kLeather:
      FillRect(c, f.R(17, 33, 23, 44), look.accent == kPaper ? kSteel : look.accent);
      Line(c, {f.X(16), f.X(34)}, {f.X(16), f.X(44)}, Shade(look.clothes, 4));
      Line(c, {f.X(24), f.X(34)}, {f.X(24), f.X(44)}, Shade(look.clothes, 4));
      break;
  }
}

struct Head {
  Rect box;
  int hairline;
};

// The chin stays at 30.5 units so that every head meets the neck, and a taller face grows upwards.
// A height of 22 puts the top at 8.5 and the hairline at 14.66, which is row 15 in the portrait.
Head HeadOf(const Look& look, const Frame& f) {
  double w = look.face_width, h = look.face_height;
  double top = 30.5 - h;
  return {f.R(20 - w / 2, top, 20 + w / 2, 30.5), f.X(top + h * 0.28)};
}

// Has to run before DrawClothes and DrawFace, which cover the parts of this hair that lie behind
// the shoulders and the face. The other styles need nothing behind the head.
void DrawBackHair(Bitmap& c, const Look& look, const Frame& f, const Head& head) {
  using H = Look::Hair;
  double w = look.face_width;
  if (look.hair_style == H::kLong) {
    FillEllipse(c, f.R(20 - w / 2 - 3, 30.5 - look.face_height - 2, 20 + w / 2 + 3, 46), look.hair);
  } else if (look.hair_style == H::kBob) {
    FillRect(c,
             {head.box.left - f.X(2), head.box.top + f.X(4), head.box.right + f.X(2),
              head.box.bottom - f.X(3)},
             look.hair);
  }
}

void DrawFace(Bitmap& c, const Look& look, const Frame& f, const Head& head) {
  using H = Look::Hair;
  Rect b = head.box;
  int ear_y = b.top + b.Height() * 45 / 100;
  // The ears come before the face, which then covers their inner halves.
  FillEllipse(c, {b.left - f.X(1.5), ear_y - f.X(1), b.left + f.X(2), ear_y + f.X(4)},
              Shade(look.skin, -1));
  FillEllipse(c, {b.right - f.X(2), ear_y - f.X(1), b.right + f.X(1.5), ear_y + f.X(4)},
              Shade(look.skin, -1));
  // Hair cap first, then the face below the hairline.
  bool capped = look.hair_style != H::kBald;
  int cap_bottom = b.top + b.Height() * (look.hair_style == H::kReceding ? 30 : 45) / 100;
  if (capped)
    FillEllipse(c, {b.left - 1, b.top - f.X(2), b.right + 1, cap_bottom + f.X(4)}, look.hair);
  // This is the first row painted as skin, so whatever the cap drew above it remains as hair. For
  // a portrait head 22 rows high with its top at row 9, that is row 11 when receding, 15 for other
  // hair and 9 when bald.
  int hairline = look.hair_style == H::kReceding ? b.top + f.X(2) : capped ? head.hairline : b.top;
  FillEllipseFrom(c, b, look.skin, hairline);
  // Widens the lower half of the oval almost to the box edges, stopping short of the chin.
  if (look.square_jaw)
    FillRect(c, {b.left + f.X(1), b.top + b.Height() / 2, b.right - f.X(1), b.bottom - f.X(2)},
             look.skin);
  if (look.hair_style == H::kBald || look.hair_style == H::kReceding) {
    FillRect(c, {b.left - 1, ear_y - f.X(3), b.left + f.X(1.5), ear_y + f.X(1)}, look.hair);
    FillRect(c, {b.right - f.X(1.5), ear_y - f.X(3), b.right + 1, ear_y + f.X(1)}, look.hair);
  }
  if (look.hair_style == H::kSidePart) {
    PointF sweep[3] = {{b.left * 1.0, static_cast<double>(head.hairline + f.X(3))},
                       {b.left + b.Width() * 0.7, static_cast<double>(head.hairline)},
                       {b.left * 1.0, static_cast<double>(head.hairline - f.X(2))}};
    FillPolygon(c, sweep, look.hair);
  } else if (look.hair_style == H::kBun) {
    FillEllipse(c,
                {b.left + b.Width() / 2 - f.X(3.5), b.top - f.X(5),
                 b.left + b.Width() / 2 + f.X(3.5), b.top + f.X(1)},
                look.hair);
  } else if (look.hair_style == H::kCurly) {
    // Small curls along the crown and down the temples.
    for (int i = 0; i < 9; ++i) {
      // Nine curls are spaced by eighths of the head's width, from one edge to the other; the
      // outermost sit lowest, at the temples.
      int cx = b.left + b.Width() * i / 8;
      int cy = b.top + (i == 0 || i == 8 ? f.X(4) : i == 1 || i == 7 ? f.X(1) : -f.X(1));
      FillEllipse(c, {cx - f.X(2), cy - f.X(2), cx + f.X(2), cy + f.X(2)}, look.hair);
      Plot(c, cx, cy, Shade(look.hair, -2));
    }
  } else if (look.hair_style == H::kCrew) {
    FillRect(c, {b.left + f.X(1), b.top - f.X(1), b.right - f.X(1), b.top + f.X(1)}, look.hair);
  }
}

void DrawFeatures(Bitmap& c, const Look& look, const Frame& f, const Head& head, bool detailed) {
  Rect b = head.box;
  int cx = (b.left + b.right) / 2;
  int eye_y = b.top + b.Height() * 47 / 100;
  // Narrow icon heads need the minimum: a head 6 pixels wide would give 1, leaving a single pixel
  // between the eyes.
  int eye_dx = std::max(2, b.Width() / 4);
  Color brow = Shade(look.hair == kWhiteHair ? kGray : look.hair, -3);
  Color feature = Mix(look.skin, kInk, 150);
  int mouth_y = b.top + b.Height() * 78 / 100;
  if (detailed) {
    for (int side : {-1, 1}) {
      int ex = cx + side * eye_dx;
      Plot(c, ex, eye_y, kInk);
      // Subtracting the side puts the white of each eye towards the nose.
      Plot(c, ex - side, eye_y, kPaper);
      Line(c, {ex - 1, eye_y - 2}, {ex + 1, eye_y - 2}, brow);
    }
    Plot(c, cx, eye_y + 4, Shade(look.skin, -4));
    Plot(c, cx - 1, eye_y + 5, Shade(look.skin, -4));
    Color lips =
        look.female ? Mix(look.skin, kStampRed, 150) : Mix(look.skin, Rgb(120, 60, 50), 140);
    Line(c, {cx - 2, mouth_y}, {cx + 2, mouth_y}, lips);
    if (look.age >= 50) {
      Plot(c, cx - 4, mouth_y - 2, Shade(look.skin, -3));
      Plot(c, cx + 4, mouth_y - 2, Shade(look.skin, -3));
    }
    if (look.age >= 60)
      Line(c, {cx - 3, b.top + f.X(5)}, {cx + 3, b.top + f.X(5)}, Shade(look.skin, -2));
    if (look.freckles) {
      // The low bit of the offset drops the outer freckle on each cheek one row below the inner
      // one.
      for (int dx : {-5, -4, 4, 5}) Plot(c, cx + dx, eye_y + 3 + (dx & 1), Shade(look.skin, -5));
    }
    if (look.earrings) {
      Plot(c, b.left - 1, eye_y + 5, kBrass);
      Plot(c, b.right, eye_y + 5, kBrass);
    }
  } else {
    Plot(c, cx - eye_dx, eye_y, kInk);
    Plot(c, cx + eye_dx, eye_y, kInk);
    Plot(c, cx, mouth_y, feature);
  }
  using B = Look::Beard;
  Color beard = look.hair;
  switch (look.beard) {
    case B::kNone:
      break;
    case B::kMustache:
      // Ends just above the mouth row, so the lips stay visible.
      FillRect(c, {cx - f.X(3), mouth_y - f.X(1.5), cx + f.X(3) + 1, mouth_y}, beard);
      break;
    case B::kFull:
      FillEllipseFrom(c, {b.left, b.top + b.Height() / 3, b.right, b.bottom + f.X(1)}, beard,
                      mouth_y - f.X(1.5));
      // The beard has just covered the mouth, so a shorter one is drawn over it. The icon goes
      // without.
      if (detailed) Line(c, {cx - 1, mouth_y}, {cx + 1, mouth_y}, Mix(look.skin, kStampRed, 120));
      break;
    case B::kGoatee:
      FillRect(c, {cx - f.X(2), mouth_y + 1, cx + f.X(2) + 1, b.bottom - 1}, beard);
      FillRect(c, {cx - f.X(3), mouth_y - f.X(1.5), cx + f.X(3) + 1, mouth_y}, beard);
      break;
    case B::kStubble:
      if (detailed) {
        for (int y = mouth_y - 2; y < b.bottom - 1; ++y) {
          for (int x = b.left + 2; x < b.right - 2; ++x) {
            // Marks the pixels where x + y is a multiple of 4, since 7x + 3y leaves the same
            // remainder as 3(x + y). The comparison with plain skin keeps the pattern off the
            // lips, creases and anything outside the face.
            if ((x * 7 + y * 3) % 4 == 0 && PixelAt(c, x, y) == look.skin)
              Plot(c, x, y, Shade(look.skin, -3));
          }
        }
      }
      break;
  }
  using G = Look::Glasses;
  // Glasses come last so they lie over eyes and brows. Anything added below this return is drawn
  // only for people who wear them.
  if (look.glasses == G::kNone) return;
  Color frame = look.glasses == G::kDark ? kInk : Rgb(60, 56, 52);
  int half = detailed ? 2 : 1;
  for (int side : {-1, 1}) {
    int ex = cx + side * eye_dx;
    // In the portrait a lens is 7 by 5 pixels, in the icon 5 by 3, centred on the eye. Dark lenses
    // are filled and hide the eyes already drawn.
    Rect lens{ex - half - 1, eye_y - half, ex + half + 2, eye_y + half + 1};
    if (look.glasses == G::kDark) {
      FillRect(c, lens, kInk);
    } else if (look.glasses == G::kRound && detailed) {
      FrameEllipse(c, lens, frame);
    } else {
      FrameRect(c, lens, frame);
    }
  }
  Line(c, {cx - eye_dx + half + 1, eye_y - (detailed ? 1 : 0)},
       {cx + eye_dx - half - 1, eye_y - (detailed ? 1 : 0)}, frame);
}

void DrawPerson(Bitmap& c, const Look& look, const Frame& f, bool detailed) {
  VerticalGradient(c, c.Bounds(), Shade(look.backdrop, 1), Shade(look.backdrop, -2));
  Head head = HeadOf(look, f);
  DrawBackHair(c, look, f, head);
  DrawClothes(c, look, f);
  DrawFace(c, look, f, head);
  DrawFeatures(c, look, f, head, detailed);
}

}  // namespace

Bitmap Portrait(const Look& look) {
  Bitmap c(40, 44);
  DrawPerson(c, look, {40, 44, 1.0}, true);
  return c;
}

Bitmap MapIcon(const Look& look) {
  Bitmap c(16, 21);
  // At 0.45 the 40 units across take 18 pixels, so the 16-pixel icon crops the shoulders and the
  // face keeps more of the space.
  DrawPerson(c, look, {16, 21, 0.45}, false);
  return c;
}

}  // namespace morvane::art
