#include "content/art/map_art.h"

#include <algorithm>

#include "content/art/draw.h"
#include "content/art/land_art.h"
#include "content/art/palette.h"

namespace morvane::art {
namespace {

constexpr Font kPlaceFont{Typeface::kSans, 9};

// Dashed lines every 40 pixels of the full-size map, scaled with it; land covers them.
void Graticule(Bitmap& c) {
  int step_x = c.Width() * 40 / kMapWidth, step_y = c.Height() * 40 / kMapHeight;
  for (int x = step_x / 2; x < c.Width(); x += step_x)
    DashedLine(c, {x, 0}, {x, c.Height() - 1}, kSeaLine, 1, 3);
  for (int y = step_y / 2; y < c.Height(); y += step_y)
    DashedLine(c, {0, y}, {c.Width() - 1, y}, kSeaLine, 1, 3);
}

// Text with a one-pixel halo of land colour, so names stay readable over borders and coasts.
void HaloText(Bitmap& c, const Fonts& fonts, Point at, const std::string& text) {
  for (Point d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
    fonts.Draw(c, kPlaceFont, {at.x + d.x, at.y + d.y}, text, kLand, Align::kCenter);
  }
  fonts.Draw(c, kPlaceFont, at, text, kInk, Align::kCenter);
}

// A name on one line and, when it has several words, also broken in two at the blank nearest
// its middle, for places with little room around them.
std::vector<std::vector<std::string>> NameLayouts(const std::string& name) {
  std::vector<std::vector<std::string>> layouts = {{name}};
  std::size_t middle = name.size() / 2;
  std::size_t before = name.rfind(' ', middle), after = name.find(' ', middle);
  std::size_t cut = before == std::string::npos         ? after
                    : after == std::string::npos        ? before
                    : middle - before <= after - middle ? before
                                                        : after;
  if (cut != std::string::npos) layouts.push_back({name.substr(0, cut), name.substr(cut + 1)});
  return layouts;
}

Point TextSize(const Fonts& fonts, const std::vector<std::string>& lines) {
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, fonts.Width(kPlaceFont, line));
  return {width, fonts.LineHeight(kPlaceFont) * static_cast<int>(lines.size())};
}

// A marker centred on each location's point, which is also where its icon grid starts, and
// its name beside it.
void Places(Bitmap& c, const Fonts& fonts, const std::vector<Place>& places) {
  std::vector<Label> labels = PlaceNameLabels(fonts, places);
  for (std::size_t i = 0; i < places.size(); ++i) {
    Rect marker = Marker(places[i]);
    FillRect(c, marker, kInk);
    FillRect(c, {marker.left + 1, marker.top + 1, marker.right - 1, marker.bottom - 1}, kStampRed);
    const Rect& box = labels[i].box;
    std::vector<std::vector<std::string>> layouts = NameLayouts(places[i].name);
    int y = box.top;
    for (const std::string& line : layouts[labels[i].layout]) {
      HaloText(c, fonts, {(box.left + box.right) / 2, y}, line);
      y += fonts.LineHeight(kPlaceFont);
    }
  }
}

}  // namespace

std::vector<Label> PlaceNameLabels(const Fonts& fonts, const std::vector<Place>& places) {
  std::vector<std::vector<Point>> sizes;
  for (const Place& p : places) {
    sizes.emplace_back();
    for (const auto& lines : NameLayouts(p.name)) sizes.back().push_back(TextSize(fonts, lines));
  }
  // One pixel of the map's frame and of each name's halo stays free.
  return PlaceLabels(places, sizes, {2, 1, kMapWidth - 2, kMapHeight - 1});
}

Bitmap CountryMap(const ArtSources& sources, int country, int width, int height) {
  Bitmap c(width, height, kSea);
  Graticule(c);
  DrawLand(c, sources.land[country], kCountryNames[country]);
  if (width == kMapWidth && height == kMapHeight) {
    Places(c, sources.fonts, sources.places[country]);
    FrameRect(c, c.Bounds(), kCoast);
  }
  return c;
}

}  // namespace morvane::art
