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

// The font file in `folder` (the data folder's fonts/) that stands for `face` ("Arial",
// "Tahoma") in the given weight, by a fixed table, so that every machine draws the same
// pixels; a face the table does not know gets the fallback sans face. Nothing when the file
// is missing.
std::optional<FontFile> FindFontFile(const std::filesystem::path& folder, const std::string& face,
                                     bool bold);

// Where that file is looked for, whether it is there or not.
std::filesystem::path FontFilePath(const std::filesystem::path& folder, const std::string& face,
                                   bool bold);

}  // namespace morvane::gfx
