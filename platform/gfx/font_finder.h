#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace morvane::gfx {

// A font file and the index of the face inside it.
struct FontFile {
  std::filesystem::path path;
  int index = 0;
  bool bold = false;  // the face itself is bold, so no emboldening is needed
};

// The scalable font file that best stands for `face` ("Arial", "Tahoma") in the given
// weight, as fontconfig resolves it; nothing if fontconfig finds no scalable font at all.
std::optional<FontFile> FindFontFile(const std::string& face, bool bold);

}  // namespace morvane::gfx
