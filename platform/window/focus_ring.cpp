/*
 * Draws a highlight in two passes of four filled rectangles each. DrawFocusRing has PlaceFocusRing
 * turn the target from frame to drawable pixels, then paints a dark band and lays a thinner yellow
 * one over its middle. PlaceFocusRing needs no renderer, so the geometry can be had by itself.
 */
#include "platform/window/focus_ring.h"

#include <algorithm>

#include "platform/gfx/surface.h"

namespace morvane::window {
namespace {

// Fills the band of `width` pixels just inside `outer`.
void FillBand(SDL_Renderer* renderer, const gfx::Rect& outer, int width) {
  const int w = outer.Width(), h = outer.Height();
  const SDL_Rect sides[] = {
      {outer.left, outer.top, w, width},
      {outer.left, outer.bottom - width, w, width},
      {outer.left, outer.top, width, h},
      {outer.right - width, outer.top, width, h},
  };
  SDL_RenderFillRects(renderer, sides, 4);
}

}  // namespace

RingPlace PlaceFocusRing(const gfx::Rect& target, const FrameLayout& layout) {
  const int width = std::max(2, layout.picture.height / gfx::kScreenHeight);
  // The yellow line plus a dark pixel on each side: a picture 960 high gives a width of 3 and 5
  // here, so the ring's inner edge meets the target's.
  const int around = width + 2;
  const gfx::Point o = layout.offset;
  const gfx::Point from = FrameToDrawable({target.left, target.top}, layout);
  const gfx::Point to = FrameToDrawable({target.right, target.bottom}, layout);
  return {.outer = {std::max(o.x, from.x - around), std::max(o.y, from.y - around),
                    std::min(o.x + layout.picture.width, to.x + around),
                    std::min(o.y + layout.picture.height, to.y + around)},
          .width = width};
}

void DrawFocusRing(SDL_Renderer* renderer, const gfx::Rect& target, const FrameLayout& layout) {
  const RingPlace ring = PlaceFocusRing(target, layout);
  // Clamping a target far outside the picture makes the edges cross, which leaves nothing to draw.
  if (ring.outer.Empty()) return;
  SDL_SetRenderDrawColor(renderer, 0x20, 0x20, 0x20, 255);
  // Dark goes first, since the yellow then covers all but one pixel along each edge of the band.
  FillBand(renderer, ring.outer, ring.width + 2);
  SDL_SetRenderDrawColor(renderer, 0xff, 0xd8, 0x00, 255);
  const gfx::Rect yellow{ring.outer.left + 1, ring.outer.top + 1, ring.outer.right - 1,
                         ring.outer.bottom - 1};
  FillBand(renderer, yellow, ring.width);
}

}  // namespace morvane::window
