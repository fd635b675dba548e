#pragma once

#include <filesystem>

#include "platform/gfx/font.h"

namespace morvane::gfx {

// The font of this description from the font folder `folder`, made at its first use and kept,
// with the glyphs it has rendered, for the rest of the run; null if no font can be made for it.
const Font* SharedFont(const std::filesystem::path& folder, const FontSpec& wanted);

}  // namespace morvane::gfx
