// Writes every bitmap and wave sound of the game's data folder.
//
//   morvane_art OUT_DIR CONTENT_DIR [--contact-sheet FILE.png]
//
// The output depends only on the content folder, the code and the fonts, so the same input
// gives the same bytes.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "content/art/catalogue.h"
#include "content/art/contact_sheet.h"
#include "content/art/file_formats.h"

namespace {

int Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "morvane_art: %s %s\n", what, detail.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morvane::art;
  if (argc != 3 && !(argc == 5 && std::string_view(argv[3]) == "--contact-sheet")) {
    std::fprintf(stderr, "usage: morvane_art OUT_DIR CONTENT_DIR [--contact-sheet FILE.png]\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::error_code error;
  std::filesystem::create_directories(out, error);

  ArtSources sources;
  if (!sources.fonts.Ready()) return Fail("cannot find the fonts", "(Liberation)");
  LoadSources(argv[2], sources);

  std::vector<Picture> pictures = DrawAllPictures(sources);
  for (const Picture& p : pictures) {
    if (!WriteFile(out / p.file, EncodeBmp(p.image))) return Fail("cannot write", p.file);
  }
  for (const Sound& s : SynthesizeAllSounds()) {
    if (!WriteFile(out / s.file, EncodeWav(s.samples))) return Fail("cannot write", s.file);
  }
  if (argc == 5 && !WritePng(argv[4], ContactSheet(pictures, sources))) {
    return Fail("cannot write", argv[4]);
  }
  return 0;
}
