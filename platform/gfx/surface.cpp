/*
 * Draws fills, frames, copies and coverage masks into a bitmap through a clip region. Positions
 * arrive in window coordinates and are shifted by origin_ into bitmap coordinates. The block
 * operations give their shifted rectangle to ForEachSpan, which cuts it to each clip rectangle and
 * passes row runs to a lambda. Both constructors cut the clip to the bitmap and ClippedTo can only
 * shrink it, so the lambdas write through row pointers without testing bounds.
 */
#include "platform/gfx/surface.h"

#include <algorithm>

namespace morvane::gfx {
namespace {

// Calls span(row, x0, x1, y) for every horizontal run of `device` inside the clip region.
template <typename Span>
void ForEachSpan(Bitmap& target, const Region& clip, const Rect& device, Span span) {
  // The clip rectangles do not overlap, so a pixel is visited at most once; BlendMask needs this,
  // since a second blend would make partial coverage too strong.
  for (const Rect& c : clip.Rects()) {
    Rect part = device.Intersect(c);
    if (part.Empty()) continue;
    for (int y = part.top; y < part.bottom; ++y) span(target.Row(y), part.left, part.right, y);
  }
}

}  // namespace

Surface::Surface(Bitmap& target) : target_(&target), origin_{0, 0}, clip_{target.Bounds()} {}

Surface::Surface(Bitmap& target, Point origin, const Region& clip)
    : target_(&target), origin_(origin), clip_(clip.Intersect(target.Bounds())) {}

Surface Surface::ClippedTo(const Rect& local) const {
  Surface s = *this;
  s.clip_ = clip_.Intersect(local.Offset(origin_.x, origin_.y));
  return s;
}

bool Surface::Visible(Point local) const {
  Point device{local.x + origin_.x, local.y + origin_.y};
  return std::any_of(clip_.Rects().begin(), clip_.Rects().end(),
                     [&](const Rect& c) { return c.Contains(device); });
}

Color Surface::PixelAt(Point local) const {
  Point device{local.x + origin_.x, local.y + origin_.y};
  // Only the bitmap's bounds count here, not the clip, so a pixel that SetPixel would leave alone
  // can still be read.
  if (!target_->Bounds().Contains(device)) return kWhite;
  return target_->At(device.x, device.y);
}

void Surface::SetPixel(Point local, Color c) {
  if (Visible(local)) target_->Set(local.x + origin_.x, local.y + origin_.y, c);
}

void Surface::FillRect(const Rect& local, Color c) {
  ForEachSpan(*target_, clip_, local.Offset(origin_.x, origin_.y),
              [c](Color* row, int x0, int x1, int) { std::fill(row + x0, row + x1, c); });
}

void Surface::FrameRect(const Rect& local, Color outline, Color inside) {
  if (local.Empty()) return;
  // The whole rectangle takes the outline colour before the inside covers it. When a side is one
  // or two pixels long the inside is empty, and the outline colour stays everywhere.
  FillRect(local, outline);
  FillRect({local.left + 1, local.top + 1, local.right - 1, local.bottom - 1}, inside);
}

namespace {

// The destination block (bitmap coordinates) of copying `from` of `src` to `to`, with the
// offset that turns a destination pixel into a source pixel.
struct BlitPlan {
  Rect device;
  int dx;
  int dy;
};

BlitPlan PlanBlit(const Bitmap& src, const Rect& from, Point to, Point origin) {
  Rect inside = from.Intersect(src.Bounds());
  // Cutting the source at its left or top moves the destination by the same amount. If from.left
  // is -3, to.x is 10 and origin.x is 20, a block reaching into the source has inside.left 0, so
  // left is 33 and dx is -33.
  int left = to.x + origin.x + (inside.left - from.left);
  int top = to.y + origin.y + (inside.top - from.top);
  if (inside.Empty()) return {{}, 0, 0};
  return {{left, top, left + inside.Width(), top + inside.Height()},
          inside.left - left,
          inside.top - top};
}

}  // namespace

void Surface::Blit(const Bitmap& src, const Rect& from, Point to) {
  BlitPlan plan = PlanBlit(src, from, to, origin_);
  ForEachSpan(*target_, clip_, plan.device, [&](Color* row, int x0, int x1, int y) {
    const Color* s = src.Row(y + plan.dy) + x0 + plan.dx;
    std::copy(s, s + (x1 - x0), row + x0);
  });
}

void Surface::BlitKeyed(const Bitmap& src, const Rect& from, Point to, Color key) {
  BlitPlan plan = PlanBlit(src, from, to, origin_);
  ForEachSpan(*target_, clip_, plan.device, [&](Color* row, int x0, int x1, int y) {
    const Color* s = src.Row(y + plan.dy) + x0 + plan.dx;
    for (int x = x0; x < x1; ++x, ++s) {
      if (*s != key) row[x] = *s;
    }
  });
}

namespace {

std::uint32_t Mix(std::uint32_t below, std::uint32_t over, std::uint32_t alpha) {
  // Adding 127 rounds to the nearest value: below 10, over 20 and alpha 141 give (1140 + 2820 +
  // 127) / 255 = 16, where plain division would give 15.
  return (below * (255 - alpha) + over * alpha + 127) / 255;
}

Color Blend(Color below, Color over, std::uint8_t alpha) {
  if (alpha == 255) return over;
  std::uint32_t r = Mix((below >> 16) & 0xFF, (over >> 16) & 0xFF, alpha);
  std::uint32_t g = Mix((below >> 8) & 0xFF, (over >> 8) & 0xFF, alpha);
  std::uint32_t b = Mix(below & 0xFF, over & 0xFF, alpha);
  return (r << 16) | (g << 8) | b;
}

}  // namespace

void Surface::BlendMask(const std::uint8_t* mask, int width, int height, int pitch, Point to,
                        Color color) {
  if (width <= 0 || height <= 0) return;
  int left = to.x + origin_.x;
  int top = to.y + origin_.y;
  ForEachSpan(*target_, clip_, {left, top, left + width, top + height},
              [&](Color* row, int x0, int x1, int y) {
                // Offsets are taken from the unclipped top-left corner, so a run that starts
                // partway into the block still reads its own coverage bytes.
                const std::uint8_t* m =
                    mask + static_cast<std::ptrdiff_t>(y - top) * pitch + (x0 - left);
                for (int x = x0; x < x1; ++x, ++m) {
                  if (*m != 0) row[x] = Blend(row[x], color, *m);
                }
              });
}

}  // namespace morvane::gfx
