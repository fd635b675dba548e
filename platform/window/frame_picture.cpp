#include "platform/window/frame_picture.h"

#include "platform/gfx/surface.h"

namespace morvane::window {

FramePicture::FramePicture(SDL_Renderer* renderer) : renderer_(renderer) {
  frame_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                             gfx::kScreenWidth, gfx::kScreenHeight);
  if (frame_) SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
}

FramePicture::~FramePicture() {
  if (scaledUp_) SDL_DestroyTexture(scaledUp_);
  if (frame_) SDL_DestroyTexture(frame_);
}

// The frame `scale` times as large as a texture to draw into, made again when the scale
// changes.
SDL_Texture* FramePicture::ScaledUp(int scale) {
  if (scaledUp_ && scaledUpBy_ == scale) return scaledUp_;
  if (scaledUp_) SDL_DestroyTexture(scaledUp_);
  scaledUp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                gfx::kScreenWidth * scale, gfx::kScreenHeight * scale);
  scaledUpBy_ = scaledUp_ ? scale : 0;
  if (scaledUp_) SDL_SetTextureScaleMode(scaledUp_, SDL_ScaleModeLinear);
  return scaledUp_;
}

void FramePicture::Draw(const gfx::Bitmap& frame, const FrameLayout& layout) {
  SDL_UpdateTexture(frame_, nullptr, frame.Row(0), frame.Width() * 4);
  const SDL_Rect to{layout.offset.x, layout.offset.y, layout.picture.width, layout.picture.height};
  SDL_Texture* scaled = layout.Smoothed() ? ScaledUp(layout.scale) : nullptr;
  // Without a texture to scale up into, the picture is still shown, if less evenly.
  if (!scaled || SDL_SetRenderTarget(renderer_, scaled) != 0) {
    SDL_RenderCopy(renderer_, frame_, nullptr, &to);
    return;
  }
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, scaled, nullptr, &to);
}

}  // namespace morvane::window
