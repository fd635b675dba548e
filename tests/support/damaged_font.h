#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::testing {

// Ways a font file of the data folder can be damaged, each applied to the file in place.
namespace damaged_font {

using Bytes = std::vector<char>;

inline Bytes Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void Write(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void Empty(const std::filesystem::path& path) {
  Write(path, {});
}

// The first third of the file only.
inline void CutShort(const std::filesystem::path& path) {
  Bytes b = Read(path);
  b.resize(b.size() / 3);
  Write(path, b);
}

// Bytes of no format at all.
inline void Garbage(const std::filesystem::path& path) {
  Bytes b(50000);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>(i * 7919 % 251);
  Write(path, b);
}

// Every ascent and descent of the face (OS/2 and hhea tables) set to 0: a line of no height.
inline void ZeroLineHeight(const std::filesystem::path& path) {
  Bytes b = Read(path);
  auto byte = [&b](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b.at(at)));
  };
  auto table = [&](std::string_view tag) -> std::size_t {
    std::uint32_t tables = byte(4) << 8 | byte(5);
    for (std::size_t entry = 12; entry < 12 + 16 * tables; entry += 16) {
      if (std::string_view(&b.at(entry), 4) == tag)
        return byte(entry + 8) << 24 | byte(entry + 9) << 16 | byte(entry + 10) << 8 |
               byte(entry + 11);
    }
    throw std::runtime_error("no table " + std::string(tag));
  };
  std::size_t os2 = table("OS/2"), hhea = table("hhea");
  // OS/2: typographic ascender and descender, Windows ascent and descent; hhea: ascender and
  // descender.
  for (std::size_t at : {os2 + 68, os2 + 70, os2 + 74, os2 + 76, hhea + 4, hhea + 6}) {
    b.at(at) = 0;
    b.at(at + 1) = 0;
  }
  Write(path, b);
}

}  // namespace damaged_font
}  // namespace morvane::testing
