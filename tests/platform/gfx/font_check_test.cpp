#include "platform/gfx/font_check.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "base/utf.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_finder.h"
#include "platform/gfx/surface.h"
#include "tests/support/damaged_font.h"

namespace morvane::gfx {
namespace {

namespace fs = std::filesystem;
namespace damage = testing::damaged_font;

// The shipped font folder copied into a folder of the test's own (one per test, since tests
// run in parallel), which the game's fonts are then looked for in; each case damages one file
// of it.
class FontCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_.parent_path());
    fs::copy(fs::path(MORVANE_TEST_DATA_DIR) / "fonts", folder_, fs::copy_options::recursive);
  }

  const fs::path folder_ = fs::path(MORVANE_TEST_TMP_DIR) / "font_check" /
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() /
                           "fonts";
};

const FontSpec kSmallArial{"Arial", -9, 0, false};
const FontSpec kSmallTahoma{"Tahoma", -9, 0, false};
const FontSpec kSmallTahomaBold{"Tahoma", -9, kBoldWeight, false};

TEST_F(FontCheck, ShippedFontsDraw) {
  for (const FontSpec& wanted :
       {kSmallArial, kSmallTahoma, kSmallTahomaBold, FontSpec{"Arial", -21, kBoldWeight, true}}) {
    EXPECT_EQ(FontFileProblem(folder_, wanted), std::nullopt) << wanted.face;
  }
}

// Each damage is refused with a sentence naming the file, and no font is made of it, so no
// text is drawn blank and no layout meets a line of height 0.
TEST_F(FontCheck, DamagedFontFilesAreNamedAndRefused) {
  struct Case {
    const char* name;
    const char* file;
    FontSpec wanted;
    void (*damage)(const fs::path&);
    const char* says;
  };
  const Case cases[] = {
      {"missing", "tahoma.ttf", kSmallTahoma, [](const fs::path& p) { fs::remove(p); },
       "is missing"},
      {"empty", "LiberationSans-Regular.ttf", kSmallArial, damage::Empty,
       "cannot be read as a font"},
      {"cut short", "LiberationSans-Regular.ttf", kSmallArial, damage::CutShort, "cannot be used"},
      {"garbage", "tahomabd.ttf", kSmallTahomaBold, damage::Garbage, "cannot be read as a font"},
      {"zero line height", "tahoma.ttf", kSmallTahoma, damage::ZeroLineHeight,
       "line height comes out at 0"},
  };
  for (const Case& c : cases) {
    SetUp();
    const fs::path path = folder_ / c.file;
    c.damage(path);
    std::optional<std::string> problem = FontFileProblem(folder_, c.wanted);
    ASSERT_TRUE(problem) << c.name;
    EXPECT_NE(problem->find(path.string()), std::string::npos) << c.name << ": " << *problem;
    EXPECT_NE(problem->find(c.says), std::string::npos) << c.name << ": " << *problem;
    if (fs::exists(path)) {
      EXPECT_FALSE(Font::Open({path, 0, c.wanted.weight >= 600}, c.wanted)) << c.name;
    }
  }
}

// The data folder's fonts are cut down from the whole files of the system's font packages (the
// build's copies in MORVANE_TEST_FULL_FONT_DIR) to the characters the game can draw.
struct ShippedFont {
  const char* name;
  bool bold;
};
const ShippedFont kShippedFonts[] = {{"LiberationSans-Regular.ttf", false},
                                     {"LiberationSans-Bold.ttf", true},
                                     {"tahoma.ttf", false},
                                     {"tahomabd.ttf", true}};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every character the game shows from its data folder's text files and its program's texts,
// written out or as a \u escape in the sources.
std::set<char16_t> CharactersTheGameShows() {
  std::set<char16_t> shown;
  for (const fs::directory_entry& e : fs::directory_iterator(MORVANE_TEST_DATA_DIR)) {
    if (e.path().extension() != ".txt" && e.path().extension() != ".dat") continue;
    for (char16_t c : Utf8ToUtf16(ReadBytes(e.path()))) {
      if (c >= u' ') shown.insert(c);
    }
  }
  const std::regex escape(R"(\\u([0-9A-Fa-f]{4}))");
  for (const char* dir : {"base", "game", "save", "ui", "platform", "main"}) {
    for (const auto& e :
         fs::recursive_directory_iterator(fs::path(MORVANE_TEST_SOURCE_DIR) / dir)) {
      if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
      const std::string bytes = ReadBytes(e.path());
      for (char16_t c : Utf8ToUtf16(bytes)) {
        if (c > u'~') shown.insert(c);
      }
      for (std::sregex_iterator m(bytes.begin(), bytes.end(), escape), end; m != end; ++m) {
        shown.insert(static_cast<char16_t>(std::stoi((*m)[1].str(), nullptr, 16)));
      }
    }
  }
  return shown;
}

// Characters by their code points, as a failure names them.
std::string CodePoints(std::u16string_view characters) {
  std::string named;
  char one[8];
  for (char16_t c : characters) {
    std::snprintf(one, sizeof one, "U+%04X", static_cast<unsigned>(c));
    named += named.empty() ? one : std::string(" ") + one;
  }
  return named;
}

// The glyph indices of one font file's characters, through FreeType as the game reads them.
class GlyphIndex {
 public:
  explicit GlyphIndex(const fs::path& path) {
    if (FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
      face_ = nullptr;
    }
  }
  ~GlyphIndex() {
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  bool Opened() const { return face_ != nullptr; }
  bool Has(char16_t c) const { return FT_Get_Char_Index(face_, c) != 0; }
  std::u16string Characters() const {
    std::u16string all;
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(face_, &index); index != 0;
         c = FT_Get_Next_Char(face_, c, &index)) {
      if (c <= 0xFFFF) all += static_cast<char16_t>(c);
    }
    return all;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

TEST(ShippedFonts, HaveAGlyphForEveryCharacterTheGameShows) {
  const std::set<char16_t> shown = CharactersTheGameShows();
  ASSERT_TRUE(shown.contains(u'\u00e9') && shown.contains(u'\u2026'));  // from name.txt, text.cpp
  for (const auto& [name, bold] : kShippedFonts) {
    GlyphIndex font(fs::path(MORVANE_TEST_DATA_DIR) / "fonts" / name);
    ASSERT_TRUE(font.Opened()) << name;
    std::u16string missing;
    for (char16_t c : shown) {
      if (!font.Has(c)) missing += c;
    }
    EXPECT_EQ(CodePoints(missing), "") << name;
  }
}

// A player may type any Latin letter in a save name: the cut fonts keep each one the whole
// font has, so a new name with a new letter still draws.
TEST(ShippedFonts, KeepEveryTypableLatinLetterOfTheWholeFonts) {
  for (const auto& [name, bold] : kShippedFonts) {
    GlyphIndex shipped(fs::path(MORVANE_TEST_DATA_DIR) / "fonts" / name);
    GlyphIndex whole(fs::path(MORVANE_TEST_FULL_FONT_DIR) / name);
    ASSERT_TRUE(shipped.Opened() && whole.Opened()) << name;
    std::u16string lost;
    for (char16_t c = 0x20; c < 0x180; ++c) {
      if ((c < 0x7F || c >= 0xA0) && whole.Has(c) && !shipped.Has(c)) lost += c;
    }
    EXPECT_EQ(CodePoints(lost), "") << name;
    for (char16_t letter : std::u16string_view(u"\u00e9\u00df\u00f8\u00c5\u0142\u0161")) {
      EXPECT_TRUE(shipped.Has(letter)) << name << " " << CodePoints({&letter, 1});
    }
  }
}

// Each character of a cut font draws the same pixels, with the same advance and line metrics,
// as the whole font, at every size the screens and controls ask for, smoothed or one-bit.
TEST(ShippedFonts, DrawEveryGlyphAsTheWholeFontsDo) {
  for (const auto& [name, bold] : kShippedFonts) {
    const fs::path shippedPath = fs::path(MORVANE_TEST_DATA_DIR) / "fonts" / name;
    // With a character neither font has, which draws the missing-glyph box.
    const std::u16string characters = GlyphIndex(shippedPath).Characters() + u'\u4e00';
    ASSERT_GT(characters.size(), 250u) << name;
    for (int em = 9; em <= 21; ++em) {
      for (bool antialiased : {false, true}) {
        const FontSpec spec{"", -em, bold ? kBoldWeight : 0, antialiased};
        std::optional<Font> shipped = Font::Open({shippedPath, 0, bold}, spec);
        std::optional<Font> whole =
            Font::Open({fs::path(MORVANE_TEST_FULL_FONT_DIR) / name, 0, bold}, spec);
        ASSERT_TRUE(shipped && whole) << name << " at " << em;
        ASSERT_EQ(shipped->Ascent(), whole->Ascent()) << name << " at " << em;
        ASSERT_EQ(shipped->Descent(), whole->Descent()) << name << " at " << em;
        ASSERT_EQ(shipped->AverageCharWidth(), whole->AverageCharWidth()) << name << " at " << em;
        for (char16_t c : characters) {
          const std::u16string_view one(&c, 1);
          Bitmap a(3 * em, 2 * em), b(3 * em, 2 * em);
          Surface sa(a), sb(b);
          EXPECT_EQ(shipped->DrawLine(sa, {em / 2, 0}, one, kBlack),
                    whole->DrawLine(sb, {em / 2, 0}, one, kBlack))
              << name << " " << CodePoints(one) << " at " << em;
          EXPECT_TRUE(a == b) << name << " " << CodePoints(one) << " at " << em
                              << (antialiased ? " smoothed" : " one-bit");
        }
      }
    }
  }
}

}  // namespace
}  // namespace morvane::gfx
