#pragma once

#include "content/art/draw.h"
#include "content/art/text.h"

namespace morvane::art {

// The desk bar below the screens: the strip itself and the icons drawn over it. Each icon is
// cut from the same desk surface it lies on, so a redrawn icon always matches its surroundings.

Bitmap DeskStrip(const Fonts& fonts);  // desk.bmp, 240 × 80 at (0,240)
Bitmap DeskGlobe(const Fonts& fonts);  // desk_globe.bmp at (0,245)
Bitmap DeskAgent(const Fonts& fonts);  // desk_agent.bmp at (36,245)
enum class TrayContents { kEmpty, kMemos, kDispatches };
Bitmap DeskTray(const Fonts& fonts, TrayContents contents);  // at (72,245) and (108,245)
Bitmap DeskNewDay(const Fonts& fonts);                       // desk_newday.bmp at (144,247)
Bitmap DeskOptions(const Fonts& fonts);                      // desk_options.bmp at (190,245)

Bitmap FreeAgentStrip(const Fonts& fonts);  // freeagents.bmp, 240 × 20 at (0,220) of the map
Bitmap SmallAgent();                        // smallagent.bmp, 11 × 16, white keyed
Bitmap SmallAgentFramed();                  // smallagent_framed.bmp, 16 × 24

}  // namespace morvane::art
