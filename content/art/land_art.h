#pragma once

#include <string>
#include <vector>

#include "content/art/sources.h"

namespace morvane::art {

// Fills the land of a country map over its sea and draws coastlines and borders one pixel
// thin. `own` names the map's country, which stands out from its neighbours. The rings are in
// the pixels of a 240 × 220 map and are scaled to the picture.
void DrawLand(Bitmap& c, const std::vector<LandRing>& rings, const std::string& own);

}  // namespace morvane::art
