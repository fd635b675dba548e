#pragma once

#include <string>
#include <vector>

#include "content/art/catalogue.h"

namespace morvane::art {

// The mission cards m_1.bmp ... m_22.bmp, 200 × 105, each showing the mission that displays it.
std::vector<Picture> MissionCards(const ArtSources& sources);

}  // namespace morvane::art
