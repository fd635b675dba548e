#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/geometry.h"

namespace morvane::gfx {

class Surface;
struct FontFile;

// What a font is asked for, as the handheld describes fonts.
struct FontSpec {
  std::string face = "Arial";
  // Negative: the character (em) height in pixels. Positive: the cell height (ascent plus
  // descent). Zero: the default size.
  int height = 0;
  // 0 is the default (normal) weight; 600 and above is bold.
  int weight = 0;
  // Whether glyph edges are smoothed; small print in pictures reads better as crisp one-bit
  // glyphs hinted for that.
  bool antialiased = true;
};

constexpr int kBoldWeight = 700;

// The font height, in pixels, of a text of `points` points on a surface of `pixelsPerInch`:
// negative, asking for a character height.
constexpr int FontHeightForPoints(int points, int pixelsPerInch) {
  return points * pixelsPerInch / -72;
}

// A scalable font at one pixel size. Glyphs are hinted and grey-scale anti-aliased (or one-bit
// when `FontSpec::antialiased` is off), so the same text gives the same pixels on every run.
class Font {
 public:
  // The face `wanted` asks for, from its file in the font folder `folder` (see FindFontFile).
  // Nothing if no scalable face can be found or opened, or if it cannot draw text (see Open).
  static std::optional<Font> Create(const std::filesystem::path& folder, const FontSpec& wanted);
  // The face in `file` at the size `wanted` asks for. Nothing, with the reason in `problem`
  // when given, if the file is no scalable font, or if its line height, or the width of a
  // letter or digit, would come out at 0 (or beyond any sane size): text in it would be blank
  // or lay out as nothing.
  static std::optional<Font> Open(const FontFile& file, const FontSpec& wanted,
                                  std::string* problem = nullptr);

  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;
  ~Font();

  // The character height in pixels the font was made at.
  int EmPixels() const;
  int Ascent() const;
  int Descent() const;
  // Ascent plus descent: the height of one line of text.
  int LineHeight() const { return Ascent() + Descent(); }
  // The width of `text` drawn as one line.
  int TextWidth(std::u16string_view text) const;
  // The face's average character width, for dialog units.
  int AverageCharWidth() const;

  // Blends the glyphs of `text` in `color` onto the surface, the line's top-left at `at`.
  // Returns the pen position after the text (at.x plus the text's width).
  int DrawLine(Surface& surface, Point at, std::u16string_view text, Color color) const;

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);
  std::unique_ptr<Face> face_;
};

}  // namespace morvane::gfx
