/*
 * Turns a face and pixel size into a platform font, then measures or draws UTF-8 text with it
 * after converting to UTF-16. Measuring and drawing both go through Get, so widths match what is
 * drawn. A missing font is tolerated everywhere: nothing is drawn and layouts still get usable
 * numbers.
 */
#include "content/art/text.h"

#include <string>

#include "base/utf.h"
#include "platform/gfx/shared_font.h"
#include "platform/gfx/surface.h"
#include "platform/gfx/text_wrap.h"

namespace morvane::art {
namespace {

constexpr int kSmoothFrom = 14;

gfx::FontSpec SpecFor(const Font& font) {
  // Indexed by Typeface, so the order must follow the enum. Bold faces sit at odd positions:
  // kSerifBold is 3 and bold, kSmallPrint is 6 and regular.
  static constexpr const char* kFamilies[] = {
      "Arial",           "Arial", "Liberation Serif", "Liberation Serif", "Liberation Mono",
      "Liberation Mono", "Tahoma"};
  int index = static_cast<int>(font.face);
  bool bold = index % 2 == 1;
  return {kFamilies[index], -font.pixels, bold ? gfx::kBoldWeight : 0, font.pixels >= kSmoothFrom};
}

}  // namespace

const gfx::Font* Fonts::Get(const Font& font) const {
  return gfx::SharedFont(folder_, SpecFor(font));
}

bool Fonts::Ready() const {
  for (Typeface face :
       {Typeface::kSans, Typeface::kSansBold, Typeface::kSerif, Typeface::kSerifBold,
        Typeface::kMono, Typeface::kMonoBold, Typeface::kSmallPrint}) {
    if (Get({face, 10}) == nullptr) return false;
  }
  return true;
}

int Fonts::Width(const Font& font, std::string_view utf8) const {
  const gfx::Font* f = Get(font);
  return f == nullptr ? 0 : f->TextWidth(Utf8ToUtf16(utf8));
}

int Fonts::LineHeight(const Font& font) const {
  const gfx::Font* f = Get(font);
  // The asked size stands in for a missing font, so callers stepping down by lines still advance.
  return f == nullptr ? font.pixels : f->LineHeight();
}

void Fonts::Draw(Bitmap& c, const Font& font, Point at, std::string_view utf8, Color color,
                 Align align) const {
  const gfx::Font* f = Get(font);
  if (f == nullptr) return;
  std::u16string text = Utf8ToUtf16(utf8);
  int x = at.x;
  // For centred text 101 pixels wide at x 120, 101 / 2 = 50 puts the left edge at 70.
  if (align != Align::kLeft) x -= f->TextWidth(text) / (align == Align::kCenter ? 2 : 1);
  gfx::Surface surface(c);
  f->DrawLine(surface, {x, at.y}, text, color);
}

int Fonts::DrawWrapped(Bitmap& c, const Font& font, const Rect& box, std::string_view utf8,
                       Color color) const {
  const gfx::Font* f = Get(font);
  if (f == nullptr) return box.top;
  std::u16string text = Utf8ToUtf16(utf8);
  gfx::Surface surface(c);
  auto width = [f](std::u16string_view s) { return f->TextWidth(s); };
  int y = box.top;
  // Only the box's width limits the text; its bottom is not checked, so long text runs on below
  // it.
  for (std::u16string_view line : gfx::WrapLines(text, box.Width(), width)) {
    f->DrawLine(surface, {box.left, y}, line, color);
    y += f->LineHeight();
  }
  return y;
}

}  // namespace morvane::art
