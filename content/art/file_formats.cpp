#include "content/art/file_formats.h"

#include <zlib.h>

#include <fstream>

namespace morvane::art {
namespace {

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeBmp(const Canvas& picture) {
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

bool WritePng(const std::filesystem::path& path, const Canvas& picture) {
  // Rows with filter byte 0, deflated whole by zlib: simple and plenty for a contact sheet.
  std::string raw;
  raw.reserve(static_cast<std::size_t>(picture.Height()) * (picture.Width() * 3 + 1));
  for (int y = 0; y < picture.Height(); ++y) {
    raw.push_back('\0');
    for (int x = 0; x < picture.Width(); ++x) {
      Color p = picture.At(x, y);
      raw.push_back(static_cast<char>(p >> 16));
      raw.push_back(static_cast<char>(p >> 8));
      raw.push_back(static_cast<char>(p));
    }
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packed_size, '\0');
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
               reinterpret_cast<const Bytef*>(raw.data()),
               static_cast<uLong>(raw.size())) != Z_OK) {
    return false;
  }
  packed.resize(packed_size);

  std::string out = "\x89PNG\r\n\x1a\n";
  auto chunk = [&out](const char* type, const std::string& body) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((body.size() >> (8 * i)) & 0xFF));
    std::string typed = std::string(type, 4) + body;
    out += typed;
    uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
  };
  std::string header;
  for (std::uint32_t v : {static_cast<std::uint32_t>(picture.Width()),
                          static_cast<std::uint32_t>(picture.Height())}) {
    for (int i = 3; i >= 0; --i) header.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  chunk("IHDR", header);
  chunk("IDAT", packed);
  chunk("IEND", "");
  return WriteFile(path, out);
}

}  // namespace morvane::art
