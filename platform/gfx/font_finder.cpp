#include "platform/gfx/font_finder.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace morvane::gfx {
namespace {

// The faces the game and its pictures ask for, and the files in the font folder that stand
// for them: metric-compatible faces where the named one is not free to ship.
struct FaceFiles {
  std::string_view face;
  const char* regular;
  const char* bold;
};

constexpr FaceFiles kFaces[] = {
    {"Arial", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"Liberation Sans", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"Liberation Serif", "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"},
    {"Liberation Mono", "LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"},
    {"Tahoma", "tahoma.ttf", "tahomabd.ttf"},
};

// Any other face: the plain sans face the game draws most of its text in.
constexpr FaceFiles kFallback = kFaces[0];

// Face names match whatever their case, as font names do.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::filesystem::path FontFilePath(const std::filesystem::path& folder, const std::string& face,
                                   bool bold) {
  const FaceFiles* files = &kFallback;
  for (const FaceFiles& f : kFaces) {
    if (SameName(f.face, face)) files = &f;
  }
  return folder / (bold ? files->bold : files->regular);
}

std::optional<FontFile> FindFontFile(const std::filesystem::path& folder, const std::string& face,
                                     bool bold) {
  std::filesystem::path path = FontFilePath(folder, face, bold);
  // Each file is looked for once: the font files do not change while the game runs.
  static std::map<std::filesystem::path, bool> found;
  auto it = found.find(path);
  if (it == found.end()) {
    std::error_code ec;
    it = found.emplace(path, std::filesystem::is_regular_file(path, ec)).first;
  }
  if (!it->second) return std::nullopt;
  return FontFile{path, 0, bold};
}

}  // namespace morvane::gfx
