// Writes every bitmap and wave sound of the game's data folder.
//
//   morvane_art OUT_DIR CONTENT_DIR FONT_DIR [--icons DIR] [--contact-sheet FILE.png]
//
// FONT_DIR holds the whole font files the pictures are drawn with (the build's own copies, not
// the cut-down ones of the data folder, which lack the serif and mono faces and most glyphs).
// With --icons, the program icon is also written as PNG at each desktop size, as
// DIR/hicolor/<N>x<N>/apps/<application id>.png, and at the sizes a browser's page asks for as
// DIR/web/*.png (the tab's small icon, the launcher's icons, a maskable one, the home screen's).
// The output depends only on the content folder, the code and the fonts, so the same input gives
// the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/art/catalogue.h"
#include "content/art/contact_sheet.h"
#include "content/art/file_formats.h"
#include "content/art/instructions_art.h"
#include "content/art/props.h"

namespace {

constexpr const char* kApplicationId = "org.morvane.Morvane";

struct WebIcon {
  const char* file;
  int size;
  bool maskable;
};
constexpr WebIcon kWebIcons[] = {{"icon-32.png", 32, false},
                                 {"icon-192.png", 192, false},
                                 {"icon-512.png", 512, false},
                                 {"icon-maskable-512.png", 512, true},
                                 {"apple-touch-icon.png", 180, false}};

int Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "morvane_art: %s %s\n", what, detail.c_str());
  return 1;
}

int Usage() {
  std::fprintf(stderr,
               "usage: morvane_art OUT_DIR CONTENT_DIR FONT_DIR [--icons DIR] "
               "[--contact-sheet FILE.png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morvane::art;
  if (argc < 4) return Usage();
  std::filesystem::path icons, contact_sheet;
  for (int i = 4; i < argc; i += 2) {
    std::string_view option = argv[i];
    if (i + 1 >= argc) return Usage();
    if (option == "--icons") {
      icons = argv[i + 1];
    } else if (option == "--contact-sheet") {
      contact_sheet = argv[i + 1];
    } else {
      return Usage();
    }
  }
  std::filesystem::path out = argv[1];
  std::error_code error;
  std::filesystem::create_directories(out, error);

  ArtSources sources{Fonts(argv[3])};
  if (!sources.fonts.Ready()) return Fail("cannot find the fonts", "(Liberation, Tahoma)");
  LoadSources(argv[2], sources);

  std::vector<Picture> pictures = DrawAllPictures(sources);
  for (const Picture& p : pictures) {
    if (!WriteFile(out / p.file, EncodeBmp(p.image))) return Fail("cannot write", p.file);
  }
  if (!WriteFile(out / "instructions.txt", InstructionsWords(sources, pictures)))
    return Fail("cannot write", "instructions.txt");
  for (const Sound& s : SynthesizeAllSounds()) {
    if (!WriteFile(out / s.file, EncodeWav(s.samples))) return Fail("cannot write", s.file);
  }
  for (int size : kDesktopIconSizes) {
    if (icons.empty()) break;
    std::string side = std::to_string(size);
    std::filesystem::path folder = icons / "hicolor" / (side + "x" + side) / "apps";
    std::filesystem::create_directories(folder, error);
    std::filesystem::path file = folder / (std::string(kApplicationId) + ".png");
    if (!WritePng(file, ProgramIcon(size))) return Fail("cannot write", file.string());
  }
  if (!icons.empty()) std::filesystem::create_directories(icons / "web", error);
  for (const WebIcon& web : kWebIcons) {
    if (icons.empty()) break;
    std::filesystem::path file = icons / "web" / web.file;
    if (!WritePng(file, web.maskable ? MaskableIcon(web.size) : ProgramIcon(web.size))) {
      return Fail("cannot write", file.string());
    }
  }
  if (!contact_sheet.empty() && !WritePng(contact_sheet, ContactSheet(pictures, sources))) {
    return Fail("cannot write", contact_sheet.string());
  }
  return 0;
}
