#include "content/art/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>

#include "base/utf.h"
#include "content/art/draw.h"
#include "platform/gfx/font_finder.h"

namespace morvane::art {
namespace {

// The faces as the game's font finder resolves them: "Arial" becomes its metric-compatible
// face, as the game's own text does.
struct FaceName {
  const char* family;
  bool bold;
};
constexpr std::array<FaceName, kTypefaceCount> kFaces = {{
    {"Arial", false},
    {"Arial", true},
    {"Liberation Serif", false},
    {"Liberation Serif", true},
    {"Liberation Mono", false},
    {"Liberation Mono", true},
}};

constexpr int kSmoothFrom = 14;

}  // namespace

struct Fonts::Library {
  FT_Library ft = nullptr;
  std::array<FT_Face, kTypefaceCount> faces{};

  FT_Face Sized(const Font& font) const {
    FT_Face face = faces[static_cast<int>(font.face)];
    if (face != nullptr) FT_Set_Pixel_Sizes(face, 0, font.pixels);
    return face;
  }
};

Fonts::Fonts() : lib_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&lib_->ft) != 0) return;
  for (int i = 0; i < kTypefaceCount; ++i) {
    std::optional<gfx::FontFile> file = gfx::FindFontFile(kFaces[i].family, kFaces[i].bold);
    if (!file || FT_New_Face(lib_->ft, file->path.c_str(), file->index, &lib_->faces[i]) != 0) {
      lib_->faces[i] = nullptr;
    }
  }
}

Fonts::~Fonts() {
  for (FT_Face face : lib_->faces) {
    if (face != nullptr) FT_Done_Face(face);
  }
  if (lib_->ft != nullptr) FT_Done_FreeType(lib_->ft);
}

bool Fonts::Ready() const {
  for (FT_Face face : lib_->faces) {
    if (face == nullptr) return false;
  }
  return true;
}

namespace {

FT_Int32 LoadFlags(const Font& font) {
  return font.pixels < kSmoothFrom ? FT_LOAD_TARGET_MONO | FT_LOAD_RENDER
                                   : FT_LOAD_TARGET_NORMAL | FT_LOAD_RENDER;
}

int Advance(FT_Face face, const Font& font, char16_t ch) {
  if (FT_Load_Char(face, ch, LoadFlags(font)) != 0) return 0;
  return static_cast<int>(face->glyph->advance.x >> 6);
}

void DrawGlyph(Canvas& c, const FT_Bitmap& bm, int left, int top, Color color) {
  for (unsigned row = 0; row < bm.rows; ++row) {
    const unsigned char* line = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
    for (unsigned col = 0; col < bm.width; ++col) {
      int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        if (line[col >> 3] & (0x80 >> (col & 7))) c.Set(x, y, color);
      } else if (line[col] != 0) {
        c.Set(x, y, Mix(c.At(x, y), color, line[col]));
      }
    }
  }
}

}  // namespace

int Fonts::Width(const Font& font, std::string_view utf8) const {
  FT_Face face = lib_->Sized(font);
  if (face == nullptr) return 0;
  int width = 0;
  for (char16_t ch : Utf8ToUtf16(utf8)) width += Advance(face, font, ch);
  return width;
}

int Fonts::LineHeight(const Font& font) const {
  FT_Face face = lib_->Sized(font);
  return face == nullptr ? font.pixels : static_cast<int>(face->size->metrics.height >> 6);
}

void Fonts::Draw(Canvas& c, const Font& font, Point at, std::string_view utf8, Color color,
                 Align align) const {
  FT_Face face = lib_->Sized(font);
  if (face == nullptr) return;
  int x = at.x;
  if (align != Align::kLeft) x -= Width(font, utf8) / (align == Align::kCenter ? 2 : 1);
  int baseline = at.y + static_cast<int>(face->size->metrics.ascender >> 6);
  for (char16_t ch : Utf8ToUtf16(utf8)) {
    if (FT_Load_Char(face, ch, LoadFlags(font)) != 0) continue;
    FT_GlyphSlot g = face->glyph;
    DrawGlyph(c, g->bitmap, x + g->bitmap_left, baseline - g->bitmap_top, color);
    x += static_cast<int>(g->advance.x >> 6);
  }
}

int Fonts::DrawWrapped(Canvas& c, const Font& font, const Rect& box, std::string_view utf8,
                       Color color) const {
  int y = box.top, height = LineHeight(font);
  std::size_t pos = 0;
  while (pos <= utf8.size()) {
    std::size_t end = utf8.find('\n', pos);
    std::string_view paragraph = utf8.substr(pos, end == std::string_view::npos ? end : end - pos);
    std::string line;
    std::size_t word_pos = 0;
    do {
      std::size_t space = paragraph.find(' ', word_pos);
      std::string_view word =
          paragraph.substr(word_pos, space == std::string_view::npos ? space : space - word_pos);
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (!line.empty() && Width(font, candidate) > box.Width()) {
        Draw(c, font, {box.left, y}, line, color);
        y += height;
        line = std::string(word);
      } else {
        line = candidate;
      }
      word_pos = space == std::string_view::npos ? paragraph.size() + 1 : space + 1;
    } while (word_pos <= paragraph.size());
    Draw(c, font, {box.left, y}, line, color);
    y += height;
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return y;
}

}  // namespace morvane::art
