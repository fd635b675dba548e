#pragma once

#include <functional>
#include <optional>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/region.h"
#include "platform/win/window_system.h"

namespace morvane::win {

// What checking the frame on show against a fresh paint needs from the program.
struct FrameCheck {
  // Runs `paint` so that it leaves no trace in the program: whatever a paint moves (the random
  // cursor) is put back and nothing it plays is heard.
  std::function<void(const std::function<void()>& paint)> paintUnseen;
  // The pixels, in frame coordinates, that a paint draws anew each time it runs, so that no two
  // paints need agree there.
  std::function<gfx::Region()> drawnAnew;
};

// The screen as the shown windows paint it from scratch: every shown window erased (unless it
// lets its parent show through) and painted whole over its visible part, parents before
// children. The frame on show and the windows' repaint requests are left as they are.
gfx::Bitmap PaintFreshFrame(WindowSystem& system);

// A frame on show that is not what the windows would paint now.
struct StaleFrame {
  Point first;        // the first pixel that differs, row by row
  gfx::Bitmap fresh;  // what a fresh paint shows
};

// Paints a fresh frame through `check` and compares it with the frame on show, leaving out
// what is drawn anew at each paint.
std::optional<StaleFrame> CheckFrame(WindowSystem& system, const FrameCheck& check);

}  // namespace morvane::win
