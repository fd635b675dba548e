// Checks where the country maps write the authored city names: inside the map and clear of
// each other, of the markers and of the person icons the map screen draws most often.
#include <gtest/gtest.h>

#include "content/art/map_art.h"

namespace morvane::art {
namespace {

// Fonts and content loaded once for all tests.
const ArtSources& Sources() {
  static const ArtSources* sources = [] {
    auto* loaded = new ArtSources(Fonts(ART_FONT_DIR));
    LoadSources(ART_CONTENT_DIR, *loaded);
    return loaded;
  }();
  return *sources;
}

// The first icon of a grid shows whenever anyone is at its place; later ones fill in only on
// crowded days, so a name may have to lie over those.
TEST(CountryMaps, CityNamesStayInsideAndClearOfFirstIconsMarkersAndEachOther) {
  const Rect& map = layout::kMapPicture;
  for (int country = 0; country < kCountryCount; ++country) {
    const std::vector<Place>& places = Sources().places[country];
    std::vector<Label> labels = PlaceNameLabels(Sources().fonts, places);
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
      SCOPED_TRACE(places[i].name);
      EXPECT_EQ(labels[i].box.Intersect(map), labels[i].box);
      for (int j = 0; j < static_cast<int>(places.size()); ++j) {
        const Rect grid = IconGrid(places[j], j);
        const Rect first_icon{grid.left, grid.top, grid.left + layout::kCellStep.x,
                              grid.top + layout::kCellStep.y};
        EXPECT_TRUE(labels[i].box.Intersect(first_icon).Empty()) << places[j].name;
        EXPECT_TRUE(labels[i].box.Intersect(Marker(places[j])).Empty()) << places[j].name;
        EXPECT_TRUE(j == i || labels[i].box.Intersect(labels[j].box).Empty()) << places[j].name;
      }
    }
  }
}

}  // namespace
}  // namespace morvane::art
