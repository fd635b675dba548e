#include "content/art/map_art.h"

#include <algorithm>

#include "content/art/draw.h"
#include "content/art/palette.h"

namespace morvane::art {
namespace {

constexpr Font kPlaceFont{Typeface::kSansBold, 9};

void Graticule(Canvas& c) {
  for (int x = 20; x < c.Width(); x += 40)
    DashedLine(c, {x, 0}, {x, c.Height() - 1}, kSeaLine, 1, 3);
  for (int y = 20; y < c.Height(); y += 40)
    DashedLine(c, {0, y}, {c.Width() - 1, y}, kSeaLine, 1, 3);
}

// Text with a one-pixel halo of land colour, so names stay readable over borders and coasts.
void HaloText(Canvas& c, const Fonts& fonts, Point at, const std::string& text) {
  for (Point d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
    fonts.Draw(c, kPlaceFont, {at.x + d.x, at.y + d.y}, text, kLand);
  }
  fonts.Draw(c, kPlaceFont, at, text, kInk);
}

// Each location's point is the top-left corner of its grid of person icons, so the marker sits
// just above-left of it and the name above, where the icons never cover them.
void Places(Canvas& c, const Fonts& fonts, const std::vector<Place>& places) {
  for (const Place& p : places) {
    FillRect(c, {p.x - 4, p.y - 4, p.x, p.y}, kStampRed);
    FrameRect(c, {p.x - 5, p.y - 5, p.x + 1, p.y + 1}, kInk);
    int width = fonts.Width(kPlaceFont, p.name);
    int x = std::clamp(p.x + 2, 1, kMapWidth - width - 2);
    HaloText(c, fonts, {x, std::max(1, p.y - 15)}, p.name);
  }
}

}  // namespace

Canvas CountryMap(const ArtSources& sources, int country, int width, int height) {
  Canvas c(width, height, kSea);
  Graticule(c);
  if (width == kMapWidth && height == kMapHeight) {
    Places(c, sources.fonts, sources.places[country]);
    FrameRect(c, c.Bounds(), kCoast);
  }
  return c;
}

}  // namespace morvane::art
