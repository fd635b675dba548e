#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data_folder.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/surface.h"
#include "platform/sound/sound_player.h"

namespace morvane::ui {

// What a paint draws with: the surface of the window being painted and the data folder its
// pictures come from.
struct DrawContext {
  gfx::Surface& surface;
  const DataFolder& data;
};

// The picture `name` of the data folder as its file holds it now (read again only when the
// file has changed); nothing if it cannot be read.
std::optional<gfx::Bitmap> LoadDataBitmap(const DataFolder& data, std::u16string_view name);

// Copies the picture `name` unchanged with its top-left corner at (x, y). Returns 1 if drawn,
// 0 if the picture cannot be read (then nothing is drawn).
int DrawBitmap(DrawContext& dc, std::u16string_view name, int x, int y);

// The same, leaving the surface unchanged under every pixel of the picture that is pure white.
int DrawKeyedBitmap(DrawContext& dc, std::u16string_view name, int x, int y);

// The folder of the data folder's font files, which every text of the game is drawn with.
std::filesystem::path FontFolder(const DataFolder& data);

// Why the fonts of `data` the screens and the controls draw their text in cannot draw, one
// sentence naming the file for each that fails (missing, not a font, cut short, metrics of 0);
// empty when all of them draw.
std::vector<std::string> FontProblems(const DataFolder& data);

// One line of Arial at `points` points, bold only if `bold` is 1, top-left at (x, y), black on
// whatever lies below. Leaves the surface's text background transparent. Below 8 points the
// glyphs are one-bit and hinted: smoothed, they read grey and blurred at that size.
void DrawTextAt(DrawContext& dc, int x, int y, std::u16string_view text, int points, int bold);

// The same line centred on x = `centreX`.
void DrawCentredTextAt(DrawContext& dc, int centreX, int y, std::u16string_view text, int points,
                       int bold);

// 8-point Arial word-wrapped in `rect`, cut at its edges; on white unless `transparent`.
void DrawWrappedText(DrawContext& dc, std::u16string_view text, const gfx::Rect& rect,
                     bool transparent);

// A rectangle with a one-pixel black outline and a white inside.
void DrawFramedRect(DrawContext& dc, const gfx::Rect& rect);

// A one-pixel black line from `from` to `to`, both ends drawn.
void DrawLine(DrawContext& dc, gfx::Point from, gfx::Point to);

// Starts the wave sound `name` of the data folder and returns at once.
void PlayWave(const DataFolder& data, sound::SoundPlayer& player, std::u16string_view name);

}  // namespace morvane::ui
