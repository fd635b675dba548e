#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "content/art/draw.h"

namespace morvane::art {

// A Windows BMP file: 24 bits per pixel, rows bottom-up, each row padded to 4 bytes.
std::string EncodeBmp(const Bitmap& picture);

inline constexpr int kSampleRate = 22050;
// A PCM WAV file: 22,050 Hz, 16-bit, mono.
std::string EncodeWav(std::span<const std::int16_t> samples);

// Writes the bytes, replacing the file; false on failure.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes);

// An 8-bit RGB PNG through the game's own screenshot writer, for the contact sheet and icons.
bool WritePng(const std::filesystem::path& path, const Bitmap& picture);

}  // namespace morvane::art
