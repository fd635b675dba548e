#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "content/art/draw.h"
#include "platform/gfx/font.h"

namespace morvane::art {

// The faces printed in pictures: the game's own sans face for labels, a serif for letterheads
// and newspapers, a typewriter face for faxes and telexes, and a face hinted for the screen
// for the small print of forms and headers, which the typewriter face cannot draw legibly
// below 11 pixels.
enum class Typeface { kSans, kSansBold, kSerif, kSerifBold, kMono, kMonoBold, kSmallPrint };

// The size the small print reads cleanly at, one-bit, at scale 1.
inline constexpr int kSmallPrintPixels = 9;

struct Font {
  Typeface face = Typeface::kSans;
  int pixels = 10;  // character height, as a negative font height asks
};

enum class Align { kLeft, kCenter, kRight };

// The game's own fonts at the sizes the pictures ask for, each made once. Small sizes are
// drawn as crisp one-bit glyphs; from 14 pixels up edges are smoothed against the colours
// already drawn.
class Fonts {
 public:
  // The fonts whose files lie in `folder` (the build's whole copies of the font packages').
  explicit Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // False when a face could not be found; the text then draws nothing.
  bool Ready() const;

  int Width(const Font& font, std::string_view utf8) const;
  int LineHeight(const Font& font) const;
  // One line with the top of its cell at `at.y`; x is the left edge, centre or right edge.
  void Draw(Bitmap& c, const Font& font, Point at, std::string_view utf8, Color color,
            Align align = Align::kLeft) const;
  // Words broken into lines inside `box`; "\n" starts a new line. Returns the y below the
  // last line drawn.
  int DrawWrapped(Bitmap& c, const Font& font, const Rect& box, std::string_view utf8,
                  Color color) const;

 private:
  const gfx::Font* Get(const Font& font) const;

  std::filesystem::path folder_;
};

}  // namespace morvane::art
