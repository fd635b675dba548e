#pragma once

#include <filesystem>
#include <optional>

#include "platform/gfx/bitmap.h"

namespace morvane::gfx {

// Writes the bitmap as an 8-bit RGB PNG, replacing the file only once it is complete.
// Returns false if the file cannot be written.
bool WritePngFile(const Bitmap& bitmap, const std::filesystem::path& path);

// Reads a PNG file (a screenshot, for instance); nothing if it cannot be read.
std::optional<Bitmap> ReadPngFile(const std::filesystem::path& path);

}  // namespace morvane::gfx
