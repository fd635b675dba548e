/*
 * The pixel block is sized from the clamped members, so a negative side allocates nothing.
 */
#include "platform/gfx/bitmap.h"

#include <algorithm>

namespace morvane::gfx {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

}  // namespace morvane::gfx
