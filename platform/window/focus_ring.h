#pragma once

#include <SDL.h>

#include "platform/gfx/geometry.h"
#include "platform/window/frame_layout.h"

namespace morvane::window {

// Where the ring around the frame rectangle `target` lies in the drawable: `outer` is its
// outside edge, `width` the width of its yellow line, which a dark line of one pixel borders on
// both sides so that it shows on white and on black. The line is as wide as a frame pixel, at
// least two pixels, and lies outside the target; at the frame's edge the ring is kept inside
// the frame and lies over the target's edge there instead.
struct RingPlace {
  gfx::Rect outer;
  int width = 0;
  friend bool operator==(const RingPlace&, const RingPlace&) = default;
};
RingPlace PlaceFocusRing(const gfx::Rect& target, const FrameLayout& layout);

// Draws the ring around `target` over what the renderer holds: over the presented picture,
// never into the game's frame.
void DrawFocusRing(SDL_Renderer* renderer, const gfx::Rect& target, const FrameLayout& layout);

}  // namespace morvane::window
