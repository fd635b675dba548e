#include "platform/sound/wave_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace morvane::sound {
namespace {

// Larger than any sound of the game by far.
constexpr std::uintmax_t kMaxWaveBytes = 16u << 20;
constexpr std::size_t kRiffHeader = 12;  // "RIFF", length, "WAVE"
constexpr std::size_t kChunkHeader = 8;  // id, length

std::uint32_t ReadLittle32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  }
  return value;
}

}  // namespace

bool WaveChunksFit(std::string_view bytes) {
  if (bytes.size() < kRiffHeader) return true;  // not a wave file: SDL refuses it alone
  std::size_t at = kRiffHeader;
  while (bytes.size() - at >= kChunkHeader) {
    const std::uint64_t length = ReadLittle32(bytes, at + 4);
    at += kChunkHeader;
    if (length > bytes.size() - at) return false;
    at += static_cast<std::size_t>(length + (length & 1));  // chunks are padded to even sizes
    if (at > bytes.size()) break;
  }
  return true;
}

bool WaveFileChunksFit(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxWaveBytes) return false;
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return in.good() || in.eof() ? WaveChunksFit(bytes) : false;
}

}  // namespace morvane::sound
