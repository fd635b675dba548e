#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::sound {

// Whether every chunk of a RIFF wave file lies within the file. SDL's loader allocates what a
// chunk's length field claims before reading it, so a file of a few bytes that claims 4 GB
// would take that much memory; such a file is damaged and plays nothing.
bool WaveChunksFit(std::string_view bytes);
// The bytes of the wave file at `path`: a regular file of a sane size whose chunks fit;
// nothing for anything else (missing, a FIFO or device, too large, damaged).
std::optional<std::string> ReadWaveFile(const std::filesystem::path& path);

}  // namespace morvane::sound
