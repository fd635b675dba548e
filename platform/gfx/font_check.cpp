/*
 * Tests a font file by opening it at the wanted size, so its verdict is the one Font::Open gives.
 */
#include "platform/gfx/font_check.h"

#include <system_error>

#include "platform/gfx/font_finder.h"

namespace morvane::gfx {

std::optional<std::string> FontFileProblem(const std::filesystem::path& folder,
                                           const FontSpec& wanted) {
  bool bold = wanted.weight >= 600;
  std::filesystem::path path = FontFilePath(folder, wanted.face, bold);
  std::string named = "the font file " + path.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return named + " is missing";
  std::string problem;
  // Passing `bold` as the file's own weight keeps Open from emboldening the face.
  if (Font::Open({path, 0, bold}, wanted, &problem)) return std::nullopt;
  return named + " cannot be used: " + problem;
}

}  // namespace morvane::gfx
