#pragma once

#include "content/art/draw.h"
#include "content/art/text.h"

namespace morvane::art {

// Front pages shown as news pictures at (30,0), 210 × 240.
enum class Headline { kAttack, kArrest };
Bitmap FrontPage(const Fonts& fonts, Headline headline);

}  // namespace morvane::art
