#pragma once

#include <string>
#include <vector>

#include "game/data_folder.h"

namespace morvane::ui {

// One heading or paragraph of the how-to-play guide as the speech says it, by the row of the
// guide's picture it starts at.
struct GuideBlock {
  int top = 0;
  std::u16string words;
};

// The guide's blocks from top to bottom, as instructions.txt of the data folder gives them;
// none when it cannot be read, and a line that names no row is passed over.
std::vector<GuideBlock> ReadGuideWords(const DataFolder& data);

}  // namespace morvane::ui
