#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "content/art/canvas.h"

namespace morvane::art {

// The faces printed in pictures: the game's own sans face for labels, a serif for letterheads
// and newspapers, a typewriter face for faxes and telexes.
enum class Typeface { kSans, kSansBold, kSerif, kSerifBold, kMono, kMonoBold };
inline constexpr int kTypefaceCount = 6;

struct Font {
  Typeface face = Typeface::kSans;
  int pixels = 10;  // character height, as a negative Windows font height asks
};

enum class Align { kLeft, kCenter, kRight };

// Text through FreeType, the faces found by the game's font finder. Small sizes are rendered as
// crisp one-bit glyphs; from 14 pixels up edges are smoothed against the colours already drawn.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // False when a face could not be found; the text then draws nothing.
  bool Ready() const;

  int Width(const Font& font, std::string_view utf8) const;
  int LineHeight(const Font& font) const;
  // One line with the top of its cell at `at.y`; x is the left edge, centre or right edge.
  void Draw(Canvas& c, const Font& font, Point at, std::string_view utf8, Color color,
            Align align = Align::kLeft) const;
  // Words broken into lines inside `box`; "\n" starts a new line. Returns the y below the
  // last line drawn.
  int DrawWrapped(Canvas& c, const Font& font, const Rect& box, std::string_view utf8,
                  Color color) const;

 private:
  struct Library;
  std::unique_ptr<Library> lib_;
};

}  // namespace morvane::art
