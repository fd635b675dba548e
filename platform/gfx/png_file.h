#pragma once

#include <filesystem>

#include "platform/gfx/bitmap.h"

namespace morvane::gfx {

// Writes the bitmap as an 8-bit RGB PNG, replacing the file only once it is complete.
// Returns false if the file cannot be written.
bool WritePngFile(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace morvane::gfx
