#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/services/services.h"

namespace morvane::gfx::testing {

inline void PutLe(std::string& out, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A bottom-up 24-bit BMP file of `b`, written the plain way, for feeding the loader in tests.
inline std::string Bmp24(const Bitmap& b) {
  int rowBytes = (b.Width() * 3 + 3) & ~3;
  std::string out(54 + static_cast<std::size_t>(rowBytes) * b.Height(), '\0');
  out[0] = 'B';
  out[1] = 'M';
  PutLe(out, 2, static_cast<std::uint32_t>(out.size()), 4);
  PutLe(out, 10, 54, 4);
  PutLe(out, 14, 40, 4);
  PutLe(out, 18, b.Width(), 4);
  PutLe(out, 22, b.Height(), 4);
  PutLe(out, 26, 1, 2);
  PutLe(out, 28, 24, 2);
  for (int y = 0; y < b.Height(); ++y) {
    std::size_t row = 54 + static_cast<std::size_t>(b.Height() - 1 - y) * rowBytes;
    for (int x = 0; x < b.Width(); ++x) PutLe(out, row + 3 * x, b.At(x, y), 3);
  }
  return out;
}

// Written whole under a temporary name, so that tests running side by side never read a
// half-written file.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  services::WriteFileAtomically(path, bytes);
}

}  // namespace morvane::gfx::testing
