#include "platform/gfx/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gfx/font_finder.h"
#include "platform/gfx/surface.h"

namespace morvane::gfx {
namespace {

// The character height of a font asked for with height 0: 12 points at 96 pixels per inch.
constexpr int kDefaultEmPixels = 16;
// Sizes beyond this would only waste memory and time on glyphs no screen can show.
constexpr int kMaxEmPixels = 2000;
// No face the game can use has a line, an advance or a glyph this many ems tall or wide; a
// damaged one that claims so is held to it (advances) or refused (lines), so that sums of
// widths and line heights stay far from overflowing and no glyph needs a huge bitmap.
constexpr int kMaxEms = 4;
// The characters a face must draw, each with a width, before any text is drawn in it.
constexpr std::u16string_view kProbe =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct LibraryDeleter {
  void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};

FT_Library Library() {
  static const std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library = [] {
    FT_Library lib = nullptr;
    return std::unique_ptr<FT_LibraryRec_, LibraryDeleter>(FT_Init_FreeType(&lib) == 0 ? lib
                                                                                       : nullptr);
  }();
  return library.get();
}

long long RoundDiv(long long num, long long den) {
  return (num + den / 2) / den;
}

// A glyph as drawn: its advance and its coverage mask (one byte a pixel, 0 to 255), placed
// relative to the pen on the baseline.
struct Glyph {
  bool present = false;  // false: the face has no such glyph, so nothing is drawn or advanced
  int advance = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;
};

// The coverage of a rendered glyph slot; empty if it rendered to nothing usable.
std::vector<std::uint8_t> CoverageOf(const FT_Bitmap& bm) {
  int width = static_cast<int>(bm.width), rows = static_cast<int>(bm.rows);
  std::vector<std::uint8_t> coverage;
  if (bm.pitch <= 0) return coverage;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) return coverage;
  coverage.assign(static_cast<std::size_t>(width) * rows, 0);
  for (int y = 0; y < rows; ++y) {
    const unsigned char* line = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    std::uint8_t* out = coverage.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      out[x] = bm.pixel_mode == FT_PIXEL_MODE_GRAY  ? line[x]
               : (line[x >> 3] & (0x80 >> (x & 7))) ? 255
                                                    : 0;
    }
  }
  return coverage;
}

// The tag of the first table of the face's file that its table directory places past the end
// of the file, or nothing when all are whole. The font library quietly shortens such tables,
// so a file cut short would still open and draw some glyphs and leave others blank.
std::optional<std::string> CutTable(FT_Face ft) {
  auto read = [ft](FT_Long at, FT_ULong count, FT_Byte* into) {
    return FT_Load_Sfnt_Table(ft, 0, at, into, &count) == 0;
  };
  auto big32 = [](const FT_Byte* b) {
    return FT_ULong{b[0]} << 24 | FT_ULong{b[1]} << 16 | FT_ULong{b[2]} << 8 | b[3];
  };
  FT_Byte header[16] = {};
  if (!read(0, 12, header)) return "directory";
  FT_Long directory = 0;
  if (big32(header) == 0x74746366) {  // 'ttcf': a collection, whose first face is used
    if (!read(12, 4, header + 12)) return "directory";
    directory = static_cast<FT_Long>(big32(header + 12));
    if (!read(directory, 12, header)) return "directory";
  }
  const FT_ULong tables = FT_ULong{header[4]} << 8 | header[5];
  const FT_ULong size = ft->stream->size;
  for (FT_ULong i = 0; i < tables; ++i) {
    FT_Byte entry[16];
    if (!read(directory + 12 + 16 * static_cast<FT_Long>(i), 16, entry)) return "directory";
    FT_ULong offset = big32(entry + 8), length = big32(entry + 12);
    if (offset > size || length > size - offset) {
      std::string tag(reinterpret_cast<const char*>(entry), 4);
      for (char& c : tag) c = c >= ' ' && c <= '~' ? c : '?';
      return tag;
    }
  }
  return std::nullopt;
}

}  // namespace

struct Font::Face {
  FT_Face ft = nullptr;
  bool embolden = false;
  bool antialiased = true;
  int em = 0;
  int ascent = 0;
  int descent = 0;
  int averageWidth = 0;
  // Loading a hinted glyph runs the font's hinting program and every screen draws the same
  // few characters again and again, so each glyph is loaded and rendered once per font.
  mutable std::unordered_map<char16_t, Glyph> glyphs;

  ~Face() {
    if (ft != nullptr) FT_Done_Face(ft);
  }

  // Loads the hinted glyph of `unit` into the face's slot; false if it has none.
  bool LoadGlyph(char16_t unit) const {
    FT_UInt index = FT_Get_Char_Index(ft, unit);
    FT_Int32 target = antialiased ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    if (FT_Load_Glyph(ft, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | target) != 0) return false;
    if (embolden) FT_GlyphSlot_Embolden(ft->glyph);
    return true;
  }

  const Glyph& GlyphOf(char16_t unit) const {
    auto it = glyphs.find(unit);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    if (LoadGlyph(unit)) {
      FT_GlyphSlot slot = ft->glyph;
      const long long most = static_cast<long long>(kMaxEms) * em;
      g.present = true;
      g.advance = static_cast<int>(std::clamp<long long>((slot->advance.x + 32) >> 6, 0, most));
      bool sane = slot->metrics.width >> 6 <= most && slot->metrics.height >> 6 <= most;
      if (sane &&
          FT_Render_Glyph(slot, antialiased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0) {
        g.coverage = CoverageOf(slot->bitmap);
        if (!g.coverage.empty()) {
          g.left = slot->bitmap_left;
          g.top = slot->bitmap_top;
          g.width = static_cast<int>(slot->bitmap.width);
          g.rows = static_cast<int>(slot->bitmap.rows);
        }
      }
    }
    return glyphs.emplace(unit, std::move(g)).first->second;
  }

  // The em size and the line metrics follow the face's Windows metrics (OS/2 table), which
  // metric-compatible faces share with the faces they stand for.
  void SetMetrics(int height) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    long long upm = ft->units_per_EM > 0 ? ft->units_per_EM : 2048;
    long long winAscent = os2 != nullptr ? os2->usWinAscent : ft->ascender;
    long long winDescent = os2 != nullptr ? os2->usWinDescent : -ft->descender;
    long long cell = std::max(1LL, winAscent + winDescent);
    long long size = height < 0   ? -static_cast<long long>(height)
                     : height > 0 ? RoundDiv(height * upm, cell)
                                  : kDefaultEmPixels;
    em = static_cast<int>(std::clamp<long long>(size, 1, kMaxEmPixels));
    ascent = static_cast<int>(RoundDiv(winAscent * em, upm));
    descent = static_cast<int>(RoundDiv(winDescent * em, upm));
    averageWidth =
        static_cast<int>(os2 != nullptr ? RoundDiv(os2->xAvgCharWidth * em, upm) : em / 2);
  }
};

std::optional<Font> Font::Create(const std::filesystem::path& folder, const FontSpec& wanted) {
  std::optional<FontFile> file = FindFontFile(folder, wanted.face, wanted.weight >= 600);
  if (!file) return std::nullopt;
  return Open(*file, wanted);
}

std::optional<Font> Font::Open(const FontFile& file, const FontSpec& wanted, std::string* problem) {
  auto refuse = [problem](std::string why) -> std::optional<Font> {
    if (problem != nullptr) *problem = std::move(why);
    return std::nullopt;
  };
  FT_Library library = Library();
  if (library == nullptr) return refuse("the font library cannot start");
  auto face = std::make_unique<Face>();
  if (FT_New_Face(library, file.path.c_str(), file.index, &face->ft) != 0) {
    face->ft = nullptr;
    return refuse("it cannot be read as a font");
  }
  if (!FT_IS_SCALABLE(face->ft)) return refuse("it holds no scalable face");
  if (std::optional<std::string> cut = CutTable(face->ft)) {
    return refuse("it is cut short (its table " + *cut + " runs past its end)");
  }
  face->embolden = wanted.weight >= 600 && !file.bold;
  face->antialiased = wanted.antialiased;
  face->SetMetrics(wanted.height);
  if (FT_Set_Pixel_Sizes(face->ft, 0, face->em) != 0) {
    return refuse("it cannot be set to the size of the game's text");
  }
  int lineHeight = face->ascent + face->descent;
  if (lineHeight < 1 || lineHeight > kMaxEms * face->em) {
    return refuse("its line height comes out at " + std::to_string(lineHeight) + " pixels for " +
                  std::to_string(face->em) + "-pixel letters");
  }
  for (char16_t unit : kProbe) {
    const Glyph& g = face->GlyphOf(unit);
    if (!g.present || g.advance < 1 || g.coverage.empty()) {
      return refuse(std::string("it cannot draw the character ") + static_cast<char>(unit));
    }
  }
  return Font(std::move(face));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

int Font::EmPixels() const {
  return face_->em;
}
int Font::Ascent() const {
  return face_->ascent;
}
int Font::Descent() const {
  return face_->descent;
}
int Font::AverageCharWidth() const {
  return face_->averageWidth;
}

int Font::TextWidth(std::u16string_view text) const {
  int width = 0;
  for (char16_t unit : text) width += face_->GlyphOf(unit).advance;
  return width;
}

int Font::DrawLine(Surface& surface, Point at, std::u16string_view text, Color color) const {
  int pen = at.x;
  int baseline = at.y + face_->ascent;
  for (char16_t unit : text) {
    const Glyph& g = face_->GlyphOf(unit);
    if (!g.present) continue;
    if (!g.coverage.empty()) {
      surface.BlendMask(g.coverage.data(), g.width, g.rows, g.width,
                        {pen + g.left, baseline - g.top}, color);
    }
    pen += g.advance;
  }
  return pen;
}

}  // namespace morvane::gfx
