#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/region.h"

namespace morvane::gfx {

// The handheld's screen.
constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;

// Every surface reports the same logical resolution, so font heights come out as on the device.
constexpr int kPixelsPerInch = 96;

// Whether text cells are filled with white before the glyphs are drawn.
enum class TextBackground { kOpaque, kTransparent };

// Where drawing goes: a bitmap (the screen frame or an off-screen picture) seen through a
// window. Coordinates given to a surface are the window's own, with (0,0) at `origin` of the
// bitmap; every pixel written is clipped to the clip region, a set of bitmap rectangles (the
// parts being repainted, already intersected with the window). A surface does not own its
// pixels; the bitmap must outlive it.
class Surface {
 public:
  // The whole bitmap, origin at its top-left corner.
  explicit Surface(Bitmap& target);
  // A window at `origin` of the bitmap, drawing only inside `clip` (bitmap coordinates) cut
  // to the bitmap.
  Surface(Bitmap& target, Point origin, const Region& clip);

  Bitmap& Target() const { return *target_; }
  Point Origin() const { return origin_; }
  // The clip region in bitmap coordinates: disjoint, non-empty rectangles.
  const std::vector<Rect>& ClipRegion() const { return clip_.Rects(); }

  // The same window with its clip region further cut to `local` (window coordinates).
  Surface ClippedTo(const Rect& local) const;

  int PixelsPerInchY() const { return kPixelsPerInch; }
  TextBackground Background() const { return background_; }
  void SetBackground(TextBackground mode) { background_ = mode; }

  bool Visible(Point local) const;
  // The pixel at a window position; white where it lies outside the bitmap.
  Color PixelAt(Point local) const;
  // Writes one pixel if it lies inside the clip region.
  void SetPixel(Point local, Color c);

  void FillRect(const Rect& local, Color c);
  // A one-pixel outline of `outline` around an inside of `inside`; an empty rectangle draws
  // nothing.
  void FrameRect(const Rect& local, Color outline = kBlack, Color inside = kWhite);

  // Copies the block `from` of `src` (cut to the source bitmap) with its top-left corner at
  // `to`, unchanged.
  void Blit(const Bitmap& src, const Rect& from, Point to);
  // The same copy, leaving out every source pixel exactly equal to `key`.
  void BlitKeyed(const Bitmap& src, const Rect& from, Point to, Color key = kWhite);

  // Blends `color` over the surface through a coverage mask (0 leaves the pixel, 255 paints
  // `color`), `width` × `height` bytes with rows `pitch` bytes apart, top-left at `to`.
  void BlendMask(const std::uint8_t* mask, int width, int height, int pitch, Point to, Color color);

 private:
  Bitmap* target_;
  Point origin_;
  Region clip_;
  TextBackground background_ = TextBackground::kOpaque;
};

}  // namespace morvane::gfx
