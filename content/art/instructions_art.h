#pragma once

#include <string>
#include <vector>

#include "content/art/catalogue.h"

namespace morvane::art {

// instructions.bmp, 240 × 2520: the player's guide, scrolled under a bar at x >= 225. It shows
// the real desk icons, a map corner and a suspect file, taken from `pictures`.
Bitmap Instructions(const ArtSources& sources, const std::vector<Picture>& pictures);

// instructions.txt, what the speech says of the guide: one line a heading or paragraph, the
// row of the picture it starts at, a space, then its words; lines starting with # are notes.
std::string InstructionsWords(const ArtSources& sources, const std::vector<Picture>& pictures);

}  // namespace morvane::art
