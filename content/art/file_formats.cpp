/*
 * Turns pictures and sound samples into complete BMP and WAV files held in memory, and writes
 * files to disk. Both encoders append header and data through PutLe, so the byte order is the same
 * on any machine. Their headers state sizes ahead of the data, so these are computed before the
 * first byte is added. PNG takes another path: the bitmap goes straight to the gfx writer.
 */
#include "content/art/file_formats.h"

#include <fstream>

#include "platform/gfx/png_file.h"

namespace morvane::art {
namespace {

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 0x1234 in two bytes becomes 34 12. `bytes` must not exceed 4, as a shift by
  // 32 is undefined.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeBmp(const Bitmap& picture) {
  // Rounds up to a multiple of 4: a width of 210 gives 630 bytes of pixels and a row of 632.
  const std::uint32_t row_bytes = (static_cast<std::uint32_t>(picture.Width()) * 3 + 3) & ~3u;
  const std::uint32_t image_bytes = row_bytes * static_cast<std::uint32_t>(picture.Height());
  const std::uint32_t header_bytes = 14 + 40;
  std::string out;
  out.reserve(header_bytes + image_bytes);
  out += "BM";
  PutLe(out, header_bytes + image_bytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, header_bytes, 4);
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, static_cast<std::uint32_t>(picture.Width()), 4);
  PutLe(out, static_cast<std::uint32_t>(picture.Height()), 4);
  PutLe(out, 1, 2);   // planes
  PutLe(out, 24, 2);  // bits per pixel
  PutLe(out, 0, 4);   // no compression
  PutLe(out, image_bytes, 4);
  PutLe(out, 3780, 4);  // 96 pixels per inch, in pixels per metre
  PutLe(out, 3780, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // A positive height in the header means bottom row first; counting y upwards would turn the
  // picture upside down.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    std::size_t start = out.size();
    for (int x = 0; x < picture.Width(); ++x) PutLe(out, picture.At(x, y), 3);  // B, G, R
    out.resize(start + row_bytes, '\0');
  }
  return out;
}

std::string EncodeWav(std::span<const std::int16_t> samples) {
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36.
  PutLe(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, kSampleRate, 4);
  PutLe(out, kSampleRate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, data_bytes, 4);
  for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

bool WritePng(const std::filesystem::path& path, const Bitmap& picture) {
  return gfx::WritePngFile(picture, path);
}

}  // namespace morvane::art
