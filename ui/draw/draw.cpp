/*
 * Draws pictures, text, frames and lines onto the surface of a DrawContext, and starts sounds.
 * Pictures and sounds are looked up by name in the data folder, fonts in its fonts subfolder; a
 * name or font that yields nothing is passed over without an error. Text is cut at its first
 * terminator before it is measured or drawn.
 */
#include "ui/draw/draw.h"

#include <cstdlib>

#include "platform/gfx/bitmap_cache.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_check.h"
#include "platform/gfx/shared_font.h"
#include "platform/gfx/text.h"

namespace morvane::ui {
namespace {

constexpr const char* kFace = "Arial";
constexpr int kWrappedTextPoints = 8;
constexpr int kSmoothFromPoints = 8;
// The smallest text any screen draws, where a line is likeliest to round to nothing.
constexpr int kSmallestPoints = 7;
// The controls' face (dialog captions bold), beside the screens' own.
constexpr const char* kControlFace = "Tahoma";

// Texts end at their first terminator, as the game's fixed buffers do.
std::u16string_view UpToTerminator(std::u16string_view text) {
  // Without a terminator, find returns npos and substr keeps the whole text.
  return text.substr(0, text.find(u'\0'));
}

// The picture `name` of the data folder as its file holds it now.
std::shared_ptr<const gfx::Bitmap> DataBitmap(const DataFolder& data, std::u16string_view name) {
  std::optional<std::filesystem::path> path = DataPath(data, name);
  return path ? gfx::LoadBmpFileCached(*path) : nullptr;
}

// Holds the lookup that the plain and the keyed draw share; `copy` is the only difference between
// them. Returns 1 once the copy is made, 0 when there is no bitmap.
template <typename Copy>
int DrawDataBitmap(DrawContext& dc, std::u16string_view name, int x, int y, Copy copy) {
  std::shared_ptr<const gfx::Bitmap> bitmap = DataBitmap(dc.data, name);
  if (!bitmap) return 0;
  copy(dc.surface, *bitmap, bitmap->Bounds(), gfx::Point{x, y});
  return 1;
}

}  // namespace

std::optional<gfx::Bitmap> LoadDataBitmap(const DataFolder& data, std::u16string_view name) {
  std::shared_ptr<const gfx::Bitmap> bitmap = DataBitmap(data, name);
  if (!bitmap) return std::nullopt;
  // Copies out of the shared pointer, so the caller holds a value of its own.
  return *bitmap;
}

int DrawBitmap(DrawContext& dc, std::u16string_view name, int x, int y) {
  return DrawDataBitmap(dc, name, x, y,
                        [](gfx::Surface& s, const gfx::Bitmap& b, const gfx::Rect& from,
                           gfx::Point to) { s.Blit(b, from, to); });
}

int DrawKeyedBitmap(DrawContext& dc, std::u16string_view name, int x, int y) {
  return DrawDataBitmap(dc, name, x, y,
                        [](gfx::Surface& s, const gfx::Bitmap& b, const gfx::Rect& from,
                           gfx::Point to) { s.BlitKeyed(b, from, to, gfx::kWhite); });
}

std::filesystem::path FontFolder(const DataFolder& data) {
  return data.Dir() / "fonts";
}

// Tries both faces, plain and bold, and gathers every problem instead of stopping at the first; an
// empty list means none was reported.
std::vector<std::string> FontProblems(const DataFolder& data) {
  std::vector<std::string> problems;
  for (const char* face : {kFace, kControlFace}) {
    for (int weight : {0, gfx::kBoldWeight}) {
      // No surface is at hand here, so the height comes from a fixed resolution, where LineFont
      // asks the surface for its own.
      gfx::FontSpec wanted{face, gfx::FontHeightForPoints(kSmallestPoints, gfx::kPixelsPerInch),
                           weight, false};
      if (std::optional<std::string> problem = gfx::FontFileProblem(FontFolder(data), wanted)) {
        problems.push_back(std::move(*problem));
      }
    }
  }
  return problems;
}

gfx::FontSpec LineFont(const DrawContext& dc, int points, int bold) {
  // Only a `bold` of exactly 1 gives the bold weight. The last field turns on at 8 points, so
  // 7-point text has it off.
  return {kFace, gfx::FontHeightForPoints(points, dc.surface.PixelsPerInchY()),
          bold == 1 ? gfx::kBoldWeight : 0, points >= kSmoothFromPoints};
}

void DrawTextAt(DrawContext& dc, int x, int y, std::u16string_view text, int points, int bold) {
  dc.surface.SetBackground(gfx::TextBackground::kTransparent);
  if (const gfx::Font* font = gfx::SharedFont(FontFolder(dc.data), LineFont(dc, points, bold))) {
    gfx::DrawTextLine(dc.surface, *font, {x, y}, UpToTerminator(text));
  }
}

void DrawCentredTextAt(DrawContext& dc, int centreX, int y, std::u16string_view text, int points,
                       int bold) {
  const gfx::Font* font = gfx::SharedFont(FontFolder(dc.data), LineFont(dc, points, bold));
  if (!font) return;
  // The cut must come before TextWidth, or characters behind the terminator would widen the
  // measure and push the line left. A text 40 pixels wide centred on 120 starts at 100.
  text = UpToTerminator(text);
  dc.surface.SetBackground(gfx::TextBackground::kTransparent);
  gfx::DrawTextLine(dc.surface, *font, {centreX - font->TextWidth(text) / 2, y}, text);
}

void DrawWrappedText(DrawContext& dc, std::u16string_view text, const gfx::Rect& rect,
                     bool transparent) {
  const gfx::Font* font = gfx::SharedFont(
      FontFolder(dc.data),
      {kFace, gfx::FontHeightForPoints(kWrappedTextPoints, dc.surface.PixelsPerInchY()), 0});
  if (transparent) dc.surface.SetBackground(gfx::TextBackground::kTransparent);
  if (font) gfx::DrawTextInBox(dc.surface, *font, rect, UpToTerminator(text));
}

void DrawFramedRect(DrawContext& dc, const gfx::Rect& rect) {
  dc.surface.FrameRect(rect, gfx::kBlack, gfx::kWhite);
}

void DrawLine(DrawContext& dc, gfx::Point from, gfx::Point to) {
  // Bresenham's walk: one pixel per step along the longer axis.
  const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  // As dy is held negative, this is the longer-axis balance in one sum. From (0,0) to (3,1) it
  // starts at 3 - 1 = 2, and the walk paints (0,0), (1,0), (2,1), (3,1).
  int error = dx + dy;
  for (gfx::Point p = from;;) {
    dc.surface.SetPixel(p, gfx::kBlack);
    // Tested after painting, so the end point is drawn too, and a line whose ends coincide is one
    // pixel.
    if (p == to) return;
    // Taken once, before either test, because the first step changes `error` and the second must
    // judge the old value. Both tests may pass, which gives a diagonal step.
    const int twice = 2 * error;
    if (twice >= dy) error += dy, p.x += sx;
    if (twice <= dx) error += dx, p.y += sy;
  }
}

void PlayWave(const DataFolder& data, sound::SoundPlayer& player, std::u16string_view name) {
  std::optional<std::filesystem::path> path = DataPath(data, name);
  if (path) player.PlayAsync(*path);
}

}  // namespace morvane::ui
