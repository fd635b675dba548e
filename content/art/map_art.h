#pragma once

#include "content/art/place_labels.h"
#include "content/art/sources.h"
#include "ui/layout/map_layout.h"

namespace morvane::art {

// The full-size map is the map screen's picture, above its free-agent strip.
inline constexpr int kMapWidth = layout::kMapPicture.Width();
inline constexpr int kMapHeight = layout::kMapPicture.Height();

// A country map in the projection of its location file: sea, the country, its neighbours and
// borders. At full size each location gets a marker and its name; smaller sizes
// scale the same map down for the mission cards.
// Where each location's name is written on the full-size map.
std::vector<Label> PlaceNameLabels(const Fonts& fonts, const std::vector<Place>& places);

Bitmap CountryMap(const ArtSources& sources, int country, int width, int height);

}  // namespace morvane::art
