#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvane::gfx {

// The most bytes the file and information headers of a BMP file take.
constexpr std::size_t kBmpHeadersMaxSize = 14 + 124;

// The largest picture accepted, in pixels: far beyond anything a 240 × 320 screen shows, and
// small enough that a header claiming more (which a compressed file of a few bytes may do)
// cannot exhaust memory.
constexpr std::uint64_t kBmpMaxPixels = std::uint64_t{1} << 24;

// The longest side accepted, in pixels. SDL's conversion of some pixel formats (2-10-10-10 bit
// fields among them) steps along a row in 65536ths of a pixel, which overflows from 32768 on and
// reads outside the picture.
constexpr std::int64_t kBmpMaxSide = 32767;

// Whether the headers of a BMP file agree with each other and with the file's size: a known
// header size, bit depth and compression, at most kBmpMaxPixels pixels and kBmpMaxSide on a side,
// a palette that fits before the pixels, and, for uncompressed pictures, every row present.
// `head` is the start of the file, up to kBmpHeadersMaxSize bytes. The pixels themselves are left
// to the loader; this only turns away files whose headers lie about what follows.
bool BmpHeaderIsConsistent(std::string_view head, std::uint64_t fileSize);

}  // namespace morvane::gfx
