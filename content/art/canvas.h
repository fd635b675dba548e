#pragma once

#include <cstddef>
#include <vector>

#include "platform/gfx/geometry.h"

namespace morvane::art {

using gfx::Color;
using gfx::Point;
using gfx::Rect;

// A picture being drawn: width × height pixels of 0x00RRGGBB, rows top to bottom.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Color fill = gfx::kWhite)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Reads and writes outside the picture are ignored (reads give white), so drawing code can
  // run shapes off the edges freely.
  Color At(int x, int y) const { return Inside(x, y) ? pixels_[Index(x, y)] : gfx::kWhite; }
  void Set(int x, int y, Color c) {
    if (Inside(x, y)) pixels_[Index(x, y)] = c;
  }

  friend bool operator==(const Canvas&, const Canvas&) = default;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace morvane::art
