#pragma once

#include <filesystem>
#include <optional>

#include "platform/gfx/bitmap.h"

namespace morvane::gfx {

// Reads a Windows BMP file (1 to 32 bits per pixel, bit fields, RLE). A missing, truncated or
// malformed file yields nothing.
std::optional<Bitmap> LoadBmpFile(const std::filesystem::path& path);

}  // namespace morvane::gfx
