#include "platform/sound/wave_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>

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

std::optional<std::string> ReadWaveFile(const std::filesystem::path& path) {
  // Opened without waiting, and looked at through the open file, so that a FIFO or a device
  // put in the file's place is turned away rather than read (or waited on) for ever.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0 &&
      static_cast<std::uintmax_t>(status.st_size) <= kMaxWaveBytes) {
    std::string read(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    ssize_t n = 0;
    while (got < read.size() && (n = ::read(fd, read.data() + got, read.size() - got)) > 0)
      got += static_cast<std::size_t>(n);
    if (got == read.size() && WaveChunksFit(read)) bytes = std::move(read);
  }
  close(fd);
  return bytes;
}

}  // namespace morvane::sound
