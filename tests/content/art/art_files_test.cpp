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
#include "platform/gfx/bmp_file.h"
#include "platform/gfx/png_file.h"
#include "ui/layout/desk_layout.h"
#include "ui/layout/map_layout.h"
#include "ui/layout/title_layout.h"

namespace morvane::art {
namespace {

const std::filesystem::path kData = MORVANE_TEST_DATA_DIR;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Expected {
  std::string file;
  int width, height;
  bool at_most;  // the layout only bounds the size
};

// The sizes the screens are laid out for.
std::vector<Expected> ExpectedPictures() {
  std::vector<Expected> list = {
      {"startup.bmp", 240, 320, false},
      {"continue_mission.bmp", 240, 20, false},
      {"select_mission.bmp", 240, 320, false},
      {"record_won.bmp", layout::kRecordSlip.Width(), layout::kRecordSlip.Height(), false},
      {"record_lost.bmp", layout::kRecordSlip.Width(), layout::kRecordSlip.Height(), false},
      {"instructions.bmp", 240, 2520, false},
      {"desk.bmp", layout::kDeskBar.Width(), layout::kDeskBar.Height(), false},
      {"freeagents.bmp", layout::kFreeAgentStrip.Width(), layout::kFreeAgentStrip.Height(), false},
      {"smallagent.bmp", 11, 16, false},
      {"smallagent_framed.bmp", 16, 24, false},
      {"background.bmp", layout::kTopArea.Width(), layout::kTopArea.Height(), false},
      {"request.bmp", layout::kTopArea.Width(), layout::kTopArea.Height(), false},
      {"memo1.bmp", 180, 225, false},
      {"memo2.bmp", 180, 225, false},
      {"fax1.bmp", 180, 225, false},
      {"fax2.bmp", 180, 225, false},
      {"fax1_subject.bmp", 180, 225, false},
      {"fax2_subject.bmp", 180, 225, false},
      {"emptytray.bmp", 180, 225, false},
      {"news_attack.bmp", 210, 240, true},
      {"news_arrest.bmp", 210, 240, true},
      {"icon_32.bmp", 32, 32, false},
      {"icon_48.bmp", 48, 48, false},
  };
  // Desk icons: their widths fill the tap zones; heights stay inside the 80-pixel bar.
  for (const char* icon : {"desk_globe.bmp", "desk_agent.bmp", "desk_memo.bmp", "desk_dispatch.bmp",
                           "desk_memo_empty.bmp", "desk_newday.bmp"}) {
    list.push_back({icon, 36, 48, true});
  }
  list.push_back({"desk_options.bmp", 39, 48, true});
  for (const char* map : {"france", "belgium", "spain", "germany", "uk", "italy"}) {
    list.push_back({std::string(map) + ".bmp", layout::kMapPicture.Width(),
                    layout::kMapPicture.Height(), false});
  }
  for (int i = 1; i <= 22; ++i) list.push_back({"m_" + std::to_string(i) + ".bmp", 200, 105, true});
  for (int i = 1; i <= 76; ++i) {
    list.push_back({"a_" + std::to_string(i) + ".bmp", 40, 44, false});
    list.push_back({"b_" + std::to_string(i) + ".bmp", layout::kCellPicture.Width(),
                    layout::kCellPicture.Height(), false});
  }
  return list;
}

TEST(ArtFiles, EveryPictureLoadsAtItsSize) {
  for (const Expected& e : ExpectedPictures()) {
    SCOPED_TRACE(e.file);
    std::optional<gfx::Bitmap> b = gfx::LoadBmpFile(kData / e.file);
    ASSERT_TRUE(b.has_value());
    if (e.at_most) {
      EXPECT_LE(b->Width(), e.width);
      EXPECT_LE(b->Height(), e.height);
      EXPECT_GE(b->Width(), e.width * 3 / 4);
    } else {
      EXPECT_EQ(b->Width(), e.width);
      EXPECT_EQ(b->Height(), e.height);
    }
  }
}

TEST(ArtFiles, EverySoundIsShortMono16BitAt22050Hz) {
  for (const char* name :
       {"click.wav", "camera.wav", "newday.wav", "open_profile.wav", "flip_paper.wav"}) {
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
  for (const char* series : {"a_", "b_"}) {
    std::set<std::string> seen;
    for (int i = 1; i <= 76; ++i) {
      seen.insert(ReadBytes(kData / (series + std::to_string(i) + ".bmp")));
    }
    EXPECT_EQ(seen.size(), 76u) << series;
  }
}

TEST(ArtFiles, KeyedPicturesLetTheBackgroundThroughOnlyWhereMeant) {
  std::optional<gfx::Bitmap> agent = gfx::LoadBmpFile(kData / "smallagent.bmp");
  ASSERT_TRUE(agent.has_value());
  EXPECT_EQ(agent->At(0, 15), gfx::kWhite);  // beside the feet
  EXPECT_NE(agent->At(5, 8), gfx::kWhite);   // the coat

  std::optional<gfx::Bitmap> warrant = gfx::LoadBmpFile(kData / "request.bmp");
  ASSERT_TRUE(warrant.has_value());
  EXPECT_EQ(warrant->At(239, 120), gfx::kWhite);  // the blotter shows at the edge
  EXPECT_NE(warrant->At(100, 200), gfx::kWhite);  // the role text lies on paper
}

// The research finding's sheet frames the subject's photo and leaves the contact's place blank;
// the call's sheet frames both.
TEST(ArtFiles, EachFaxSheetFramesOnlyThePhotosItsLayoutShows) {
  const gfx::Rect contact_frame{120, 125, 160, 180};  // the corners and the label under them
  for (auto [file, framed] :
       {std::pair{"fax1.bmp", true}, std::pair{"fax2.bmp", true},
        std::pair{"fax1_subject.bmp", false}, std::pair{"fax2_subject.bmp", false}}) {
    SCOPED_TRACE(file);
    std::optional<gfx::Bitmap> sheet = gfx::LoadBmpFile(kData / file);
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
      EXPECT_EQ(*icon, gfx::LoadBmpFile(kData / "icon_48.bmp"));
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
