#pragma once

#include <vector>

#include "content/art/catalogue.h"
#include "content/art/sources.h"

namespace morvane::art {

// One large picture for looking over the art: the playing screens composed at their real
// positions first, then every picture at its own size with its file name.
Bitmap ContactSheet(const std::vector<Picture>& pictures, const ArtSources& sources);

}  // namespace morvane::art
