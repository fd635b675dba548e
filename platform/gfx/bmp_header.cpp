/*
 * Decides from header arithmetic alone whether a BMP file is worth handing to a decoder. The order
 * of the checks matters: the buffer must be known to hold the headers before ReadInfo takes fields
 * at fixed offsets, and both sides must be bounded before they are multiplied. The first check
 * that fails ends the work with false.
 */
#include "platform/gfx/bmp_header.h"

#include <cstdint>
#include <initializer_list>

namespace morvane::gfx {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the old header with 16-bit sizes

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Little-endian, so the bytes 36 00 00 00 give 54. The caller keeps `at + bytes` within `b`.
std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

bool OneOf(std::uint32_t v, std::initializer_list<std::uint32_t> allowed) {
  for (std::uint32_t a : allowed) {
    if (v == a) return true;
  }
  return false;
}

struct Info {
  std::int64_t width;
  std::int64_t height;
  std::uint32_t bitsPerPixel;
  std::uint32_t compression;
  std::uint32_t coloursUsed;
  std::uint32_t paletteEntrySize;
};

Info ReadInfo(std::string_view b, std::uint32_t infoSize) {
  if (infoSize == kCoreHeaderSize) return {Le(b, 18, 2), Le(b, 20, 2), Le(b, 24, 2), kRgb, 0, 3};
  return {static_cast<std::int32_t>(Le(b, 18, 4)),
          static_cast<std::int32_t>(Le(b, 22, 4)),
          Le(b, 28, 2),
          Le(b, 30, 4),
          Le(b, 46, 4),
          4};
}

bool CompressionFits(const Info& info) {
  switch (info.compression) {
    case kRgb:
      return true;
    case kRle8:
      return info.bitsPerPixel == 8;
    case kRle4:
      return info.bitsPerPixel == 4;
    case kBitFields:
      return info.bitsPerPixel == 16 || info.bitsPerPixel == 32;
    default:
      return false;
  }
}

}  // namespace

bool BmpHeaderIsConsistent(std::string_view b, std::uint64_t fileSize) {
  if (b.size() < kFileHeaderSize + 4 || b[0] != 'B' || b[1] != 'M') return false;
  std::uint64_t pixelsAt = Le(b, 10, 4);
  std::uint32_t infoSize = Le(b, 14, 4);
  if (!OneOf(infoSize, {kCoreHeaderSize, 40, 52, 56, 64, 108, 124})) return false;
  std::uint64_t headersEnd = kFileHeaderSize + infoSize;
  // With pixelsAt between headersEnd and fileSize, neither subtraction further down can wrap
  // around.
  if (headersEnd > b.size() || pixelsAt < headersEnd || pixelsAt > fileSize) return false;

  Info info = ReadInfo(b, infoSize);
  // A negative height means rows stored top to bottom. In 64 bits even the lowest 32-bit value can
  // be negated.
  std::int64_t rows = info.height < 0 ? -info.height : info.height;
  if (info.width <= 0 || rows == 0 || info.width > kBmpMaxSide || rows > kBmpMaxSide) return false;
  if (static_cast<std::uint64_t>(info.width) * static_cast<std::uint64_t>(rows) > kBmpMaxPixels) {
    return false;
  }
  if (!OneOf(info.bitsPerPixel, {1, 4, 8, 16, 24, 32}) || !CompressionFits(info)) return false;

  std::uint64_t paletteEntries = info.coloursUsed;
  // Zero colours used stands for a full palette: at 8 bits, 256 entries of 4 bytes, or 1024 bytes.
  if (paletteEntries == 0 && info.bitsPerPixel <= 8) paletteEntries = 1u << info.bitsPerPixel;
  if (paletteEntries * info.paletteEntrySize > pixelsAt - headersEnd) return false;

  // The size of run-length data cannot be worked out from the headers, so only the other kinds are
  // measured. Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, which take 12 bytes.
  if (info.compression != kRle8 && info.compression != kRle4) {
    std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(info.width) * info.bitsPerPixel + 31) / 32 * 4;
    if (rowBytes * static_cast<std::uint64_t>(rows) > fileSize - pixelsAt) return false;
  }
  return true;
}

}  // namespace morvane::gfx
