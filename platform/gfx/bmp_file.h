#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/gfx/bitmap.h"

namespace morvane::gfx {

// Reads a Windows BMP file (1 to 32 bits per pixel, bit fields, RLE). A missing, truncated or
// malformed file yields nothing.
std::optional<Bitmap> LoadBmpFile(const std::filesystem::path& path);
// The same for a BMP file's bytes already in memory (a picture compiled into the program).
std::optional<Bitmap> LoadBmpBytes(std::string_view bytes);

}  // namespace morvane::gfx
