#pragma once

#include <cstdint>
#include <vector>

namespace morvane::art {

// The game's sounds, synthesised at 22,050 Hz: each a short, recognisable desk noise.
using Samples = std::vector<std::int16_t>;
Samples ClickSound();     // click.wav: a soft key click
Samples ShutterSound();   // camera.wav: a shutter opening and closing
Samples ChimeSound();     // newday.wav: a two-tone teleprinter bell
Samples DrawerSound();    // open_profile.wav: a file drawer rolling out
Samples PageTurnSound();  // flip_paper.wav: a sheet turned over

}  // namespace morvane::art
