#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/draw.h"
#include "content/art/sources.h"

namespace morvane::art {

struct Picture {
  std::string file;
  Bitmap image;
};

struct Sound {
  std::string file;
  std::vector<std::int16_t> samples;
};

// Every bitmap of the data folder, in a fixed order.
std::vector<Picture> DrawAllPictures(const ArtSources& sources);
// Every wave sound of the data folder.
std::vector<Sound> SynthesizeAllSounds();

// The picture of that file name among `pictures`, or an empty bitmap.
const Bitmap& FindPicture(const std::vector<Picture>& pictures, std::string_view file);

}  // namespace morvane::art
