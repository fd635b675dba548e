#pragma once

#include <SDL.h>

#include "platform/gfx/bitmap.h"
#include "platform/window/frame_layout.h"

namespace morvane::window {

// The game's frame as the renderer's textures, drawn where a layout puts it: each frame pixel
// a block of whole pixels, and where the layout smooths the picture down, that block picture
// scaled down smoothly, so that no pixel comes out narrower than its neighbours.
class FramePicture {
 public:
  explicit FramePicture(SDL_Renderer* renderer);
  ~FramePicture();
  FramePicture(const FramePicture&) = delete;
  FramePicture& operator=(const FramePicture&) = delete;

  // False when the renderer could not make the frame's texture (SDL_GetError says why).
  bool Made() const { return frame_ != nullptr; }
  void Draw(const gfx::Bitmap& frame, const FrameLayout& layout);

 private:
  SDL_Texture* ScaledUp(int scale);

  SDL_Renderer* renderer_;
  SDL_Texture* frame_ = nullptr;
  SDL_Texture* scaledUp_ = nullptr;
  int scaledUpBy_ = 0;
};

}  // namespace morvane::window
