/*
 * Places lines of text on a surface and shortens a string to a given width. DrawTextInBox lets
 * WrapLines split the text by the font's own measurements and sends each line to DrawTextLine,
 * which fills the cell if the background is opaque and then has the font draw the glyphs. The
 * overloads that take a font folder get their font from SharedFont; their result tells whether
 * there was a font, so it is true even for empty text.
 */
#include "platform/gfx/text.h"

#include "platform/gfx/shared_font.h"
#include "platform/gfx/surface.h"
#include "platform/gfx/text_wrap.h"

namespace morvane::gfx {

void DrawTextLine(Surface& surface, const Font& font, Point at, std::u16string_view text) {
  if (text.empty()) return;
  if (surface.Background() == TextBackground::kOpaque) {
    surface.FillRect({at.x, at.y, at.x + font.TextWidth(text), at.y + font.LineHeight()},
                     kTextBackgroundColor);
  }
  font.DrawLine(surface, at, text, kTextColor);
}

void DrawTextInBox(Surface& surface, const Font& font, const Rect& box, std::u16string_view text) {
  if (box.Empty() || text.empty()) return;
  // The narrowed surface cuts a word wider than the box at the right edge. It keeps the same
  // origin, so box coordinates remain valid on it.
  Surface inside = surface.ClippedTo(box);
  auto width = [&font](std::u16string_view s) { return font.TextWidth(s); };
  int top = box.top;
  for (std::u16string_view line : WrapLines(text, box.Width(), width)) {
    // Only whole lines: one that would be cut at the foot is left out.
    if (top + font.LineHeight() > box.bottom) return;
    DrawTextLine(inside, font, {box.left, top}, line);
    top += font.LineHeight();
  }
}

std::u16string FitToWidth(const Font& font, std::u16string_view text, int width) {
  if (font.TextWidth(text) <= width) return std::u16string(text);
  constexpr std::u16string_view kEllipsis = u"\u2026";
  std::u16string shown(text);
  auto cut = [&shown] {
    shown.pop_back();
    // Never half a character.
    if (!shown.empty() && shown.back() >= 0xD800 && shown.back() <= 0xDBFF) shown.pop_back();
  };
  while (!shown.empty() && font.TextWidth(shown + std::u16string(kEllipsis)) > width) cut();
  while (!shown.empty() && shown.back() == u' ') shown.pop_back();
  // If even the ellipsis is too wide, the loop above empties shown and the ellipsis is returned
  // alone, wider than asked.
  return shown + std::u16string(kEllipsis);
}

bool DrawTextLine(Surface& surface, const std::filesystem::path& fonts, const FontSpec& wanted,
                  Point at, std::u16string_view text) {
  const Font* font = SharedFont(fonts, wanted);
  if (font) DrawTextLine(surface, *font, at, text);
  return font != nullptr;
}

bool DrawTextInBox(Surface& surface, const std::filesystem::path& fonts, const FontSpec& wanted,
                   const Rect& box, std::u16string_view text) {
  const Font* font = SharedFont(fonts, wanted);
  if (font) DrawTextInBox(surface, *font, box, text);
  return font != nullptr;
}

}  // namespace morvane::gfx
