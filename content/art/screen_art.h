#pragma once

#include "content/art/sources.h"

namespace morvane::art {

// The full-screen pictures of the title and mission-select phases.
Bitmap TitleScreen(const ArtSources& sources);   // startup.bmp, 240 × 320
Bitmap ContinueBand(const ArtSources& sources);  // continue_mission.bmp, 240 × 20 at (0,220)
Bitmap MissionSelectScreen(const ArtSources& sources);  // select_mission.bmp, 240 × 320
// The slip under the mission files' Next band for a mission played before, stamped SOLVED
// (record_won.bmp) or LOST (record_lost.bmp); the game writes the rest on it.
Bitmap RecordSlip(const ArtSources& sources, bool won);

}  // namespace morvane::art
