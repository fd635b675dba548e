#pragma once

#include <cstddef>
#include <vector>

#include "platform/gfx/geometry.h"

namespace morvane::gfx {

// A picture held in memory: width × height pixels of 0x00RRGGBB, rows top to bottom. The
// screen frame, off-screen surfaces and loaded BMP files are all held this way.
class Bitmap {
 public:
  Bitmap() = default;
  // A picture of the given size filled with `fill`; a negative size is taken as 0.
  Bitmap(int width, int height, Color fill = kWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Rows are contiguous; the caller keeps x and y inside Bounds().
  Color* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Color* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Color At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, Color c) { Row(y)[x] = c; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace morvane::gfx
