// Checks the data folder the build wrote: every bitmap and sound the game asks for exists,
// loads through the game's own BMP loader and has the size its screen needs.
#include <SDL.h>  // the sound back end loads wave files through SDL
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/art/catalogue.h"
#include "content/art/file_formats.h"
#include "content/art/props.h"
#include "content/art/sources.h"
#include "platform/gfx/bmp_file.h"
#include "platform/gfx/png_file.h"
#include "ui/layout/asset_manifest.h"

namespace morvane::art {
namespace {

const std::filesystem::path kData = MORVANE_TEST_DATA_DIR;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A picture the screens are laid out for, with the size they need.
struct Expected {
  std::string file;
  int width, height;
  layout::Fit fit;
};

// Every picture of the manifest: the named ones, the series, and the country maps.
std::vector<Expected> ExpectedPictures() {
  std::vector<Expected> list;
  for (const layout::PictureFile* p : layout::kPictureFiles) {
    list.push_back({std::string(p->name.Utf8()), p->width, p->height, p->fit});
  }
  for (const layout::PictureSeries* series :
       {&layout::kPortraits, &layout::kMapIcons, &layout::kMissionCards}) {
    for (int i = 1; i <= series->count; ++i) {
      list.push_back({series->FileOf(i), series->width, series->height, series->fit});
    }
  }
  for (int i = 0; i < kCountryCount; ++i) {
    list.push_back({CountryMapFile(i), layout::kMapPicture.Width(), layout::kMapPicture.Height(),
                    layout::Fit::kExact});
  }
  return list;
}

TEST(ArtFiles, EveryPictureLoadsAtItsSize) {
  for (const Expected& e : ExpectedPictures()) {
    SCOPED_TRACE(e.file);
    std::optional<gfx::Bitmap> b = gfx::LoadBmpFile(kData / e.file);
    ASSERT_TRUE(b.has_value());
    if (e.fit == layout::Fit::kAtMost) {
      EXPECT_LE(b->Width(), e.width);
      EXPECT_LE(b->Height(), e.height);
      EXPECT_GE(b->Width(), e.width * 3 / 4);
    } else {
      EXPECT_EQ(b->Width(), e.width);
      EXPECT_EQ(b->Height(), e.height);
    }
  }
}

// The generator writes the manifest's pictures and sounds and nothing else, so that a picture
// a screen draws cannot be missing from the data folder nor one left there unused.
TEST(ArtFiles, TheDataFolderHoldsExactlyTheManifest) {
  std::set<std::string> expected;
  for (const Expected& e : ExpectedPictures()) expected.insert(e.file);
  for (const layout::AssetName* sound : layout::kSoundFiles)
    expected.insert(std::string(sound->Utf8()));
  std::set<std::string> written;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(kData)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".bmp" || ext == ".wav") written.insert(entry.path().filename().string());
  }
  EXPECT_EQ(written, expected);
}

TEST(ArtFiles, EverySoundIsShortMono16BitAt22050Hz) {
  for (const layout::AssetName* sound : layout::kSoundFiles) {
    const std::string name(sound->Utf8());
    SCOPED_TRACE(name);
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV((kData / name).c_str(), &spec, &buffer, &length), nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_GT(length, 0u);
    EXPECT_LT(length, 22050u * 2 * 3 / 2);  // under a second and a half
    SDL_FreeWAV(buffer);
  }
}

TEST(ArtFiles, PortraitsAndMapIconsAreAllDifferent) {
  for (const layout::PictureSeries* series : {&layout::kPortraits, &layout::kMapIcons}) {
    std::set<std::string> seen;
    for (int i = 1; i <= series->count; ++i) seen.insert(ReadBytes(kData / series->FileOf(i)));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(series->count)) << series->stem;
  }
}

TEST(ArtFiles, KeyedPicturesLetTheBackgroundThroughOnlyWhereMeant) {
  std::optional<gfx::Bitmap> agent =
      gfx::LoadBmpFile(kData / layout::kSmallAgentPicture.name.Utf8());
  ASSERT_TRUE(agent.has_value());
  EXPECT_EQ(agent->At(0, 15), gfx::kWhite);  // beside the feet
  EXPECT_NE(agent->At(5, 8), gfx::kWhite);   // the coat

  std::optional<gfx::Bitmap> warrant =
      gfx::LoadBmpFile(kData / layout::kRequestPicture.name.Utf8());
  ASSERT_TRUE(warrant.has_value());
  EXPECT_EQ(warrant->At(239, 120), gfx::kWhite);  // the blotter shows at the edge
  EXPECT_NE(warrant->At(100, 200), gfx::kWhite);  // the role text lies on paper
}

// The research finding's sheet frames the subject's photo and leaves the contact's place blank;
// the call's sheet frames both.
TEST(ArtFiles, EachFaxSheetFramesOnlyThePhotosItsLayoutShows) {
  const gfx::Rect contact_frame{120, 125, 160, 180};  // the corners and the label under them
  for (auto [file, framed] : {std::pair{&layout::kSurveillanceFaxPicture, true},
                              std::pair{&layout::kRecordsFaxPicture, true},
                              std::pair{&layout::kSurveillanceFaxOfSubjectPicture, false},
                              std::pair{&layout::kRecordsFaxOfSubjectPicture, false}}) {
    SCOPED_TRACE(file->name.Utf8());
    std::optional<gfx::Bitmap> sheet = gfx::LoadBmpFile(kData / file->name.Utf8());
    ASSERT_TRUE(sheet.has_value());
    int inked = 0;
    for (int y = contact_frame.top; y < contact_frame.bottom; ++y) {
      for (int x = contact_frame.left; x < contact_frame.right; ++x)
        inked += sheet->At(x, y) != sheet->At(contact_frame.left, contact_frame.top);
    }
    EXPECT_EQ(inked > 0, framed);
  }
}

// The desktop icons exist at every size, and the 48-pixel one is the program's own icon.
TEST(ArtFiles, DesktopIconsAreDrawnAtEverySize) {
  const std::filesystem::path icons = MORVANE_TEST_ICON_DIR;
  for (int size : kDesktopIconSizes) {
    SCOPED_TRACE(size);
    std::string side = std::to_string(size);
    std::optional<gfx::Bitmap> icon = gfx::ReadPngFile(icons / "hicolor" / (side + "x" + side) /
                                                       "apps" / "org.morvane.Morvane.png");
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->Width(), size);
    EXPECT_EQ(icon->Height(), size);
    if (size == 48) {
      EXPECT_EQ(*icon, gfx::LoadBmpFile(kData / layout::kIcon48Picture.name.Utf8()));
    }
  }
}

// The page's icons are the desktop's emblem; the maskable one keeps every pixel that is not the
// navy ground inside the circle of 80 % of the side, which a launcher may cut to.
TEST(ArtFiles, WebIconsAreTheEmblemAndTheMaskableOneStaysInTheSafeCircle) {
  const std::filesystem::path web = std::filesystem::path(MORVANE_TEST_ICON_DIR) / "web";
  struct Want {
    const char* file;
    int size;
  };
  for (Want want : {Want{"icon-32.png", 32}, Want{"icon-192.png", 192}, Want{"icon-512.png", 512},
                    Want{"icon-maskable-512.png", 512}, Want{"apple-touch-icon.png", 180}}) {
    SCOPED_TRACE(want.file);
    std::optional<gfx::Bitmap> icon = gfx::ReadPngFile(web / want.file);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->Width(), want.size);
    EXPECT_EQ(icon->Height(), want.size);
  }
  EXPECT_EQ(gfx::ReadPngFile(web / "icon-512.png"), ProgramIcon(512));

  std::optional<gfx::Bitmap> maskable = gfx::ReadPngFile(web / "icon-maskable-512.png");
  ASSERT_TRUE(maskable.has_value());
  const gfx::Color ground = maskable->At(0, 0);
  const double centre = 256, safe = 0.4 * 512;
  double farthest = 0;
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      if (maskable->At(x, y) != ground) {
        farthest = std::max(farthest, std::hypot(x + 0.5 - centre, y + 0.5 - centre));
      }
    }
  }
  EXPECT_LE(farthest, safe);
  EXPECT_GT(farthest, 0.9 * safe);  // the emblem fills the circle, not a corner of it
  int bare_edge = 0;                // the ground reaches every edge
  for (int i = 0; i < 512; ++i) {
    for (gfx::Color c :
         {maskable->At(i, 0), maskable->At(i, 511), maskable->At(0, i), maskable->At(511, i)}) {
      bare_edge += c == ground;
    }
  }
  EXPECT_EQ(bare_edge, 4 * 512);
}

TEST(BmpEncoding, RowsAreBottomUpBgrAndPaddedToFourBytes) {
  Bitmap c(3, 2);
  c.Set(0, 0, 0x112233);
  c.Set(2, 1, 0xA0B0C0);
  std::string bytes = EncodeBmp(c);
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  // The bottom row comes first: its third pixel is A0B0C0 stored as C0 B0 A0.
  EXPECT_EQ(bytes.substr(54 + 6, 3), "\xC0\xB0\xA0");
  EXPECT_EQ(bytes.substr(54 + 9, 3), std::string(3, '\0'));  // padding
  EXPECT_EQ(bytes.substr(66, 3), "\x33\x22\x11");

  const std::filesystem::path file = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "tiny.bmp";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(WriteFile(file, bytes));
  std::optional<gfx::Bitmap> b = gfx::LoadBmpFile(file);
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->At(0, 0), 0x112233u);
  EXPECT_EQ(b->At(2, 1), 0xA0B0C0u);
  EXPECT_EQ(b->At(1, 1), gfx::kWhite);
}

TEST(ArtFiles, DrawingAgainGivesTheSameBytesAsTheBuiltFiles) {
  ArtSources sources(Fonts(ART_FONT_DIR));
  ASSERT_TRUE(sources.fonts.Ready());
  LoadSources(ART_CONTENT_DIR, sources);
  for (const Picture& p : DrawAllPictures(sources)) {
    EXPECT_TRUE(EncodeBmp(p.image) == ReadBytes(kData / p.file)) << p.file;
  }
  for (const Sound& s : SynthesizeAllSounds()) {
    EXPECT_TRUE(EncodeWav(s.samples) == ReadBytes(kData / s.file)) << s.file;
  }
}

// The guide is authored text: an unknown picture name or a missing file would leave the
// instructions quietly short of it.
TEST(ArtFiles, TheGuideIsFoundAndShowsEveryPictureByAKnownName) {
  ArtSources sources(Fonts(ART_FONT_DIR));
  LoadSources(ART_CONTENT_DIR, sources);
  ASSERT_FALSE(sources.guide.empty());
  std::multiset<std::string> shown;
  for (const std::string& line : sources.guide) {
    if (line.starts_with('[')) shown.insert(line);
  }
  EXPECT_EQ(shown,
            (std::multiset<std::string>{"[desk bar]", "[dialog]", "[fax]", "[map]", "[news]"}));
}

}  // namespace
}  // namespace morvane::art
