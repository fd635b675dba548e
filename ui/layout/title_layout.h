#pragma once

#include <string_view>

#include "platform/gfx/geometry.h"

namespace morvane::layout {

// A band of y that a tap chooses, both bounds excluded.
struct TapBand {
  int top;
  int bottom;
  constexpr bool Holds(int y) const { return y > top && y < bottom; }
};

// A line of the title screens: its label, printed on a paper strip drawn from `drawnAt` down,
// and the band a tap on it chooses.
struct MenuBand {
  std::string_view label;
  int drawnAt;
  TapBand taps;
  constexpr bool Holds(int y) const { return taps.Holds(y); }
};

// The title, top to bottom; the continue screen shows its own band between Save and Exit, which
// the title leaves empty.
inline constexpr MenuBand kInstructionsBand{"Instructions", 140, {140, 160}};
inline constexpr MenuBand kNewMissionBand{"New mission", 160, {160, 180}};
inline constexpr MenuBand kLoadBand{"Load", 180, {180, 200}};
inline constexpr MenuBand kSaveBand{"Save", 200, {200, 220}};
inline constexpr MenuBand kContinueBand{"Continue mission", 220, {220, 240}};
inline constexpr MenuBand kExitBand{"Exit", 240, {240, 260}};
inline constexpr MenuBand kTitleBands[] = {kInstructionsBand, kNewMissionBand, kLoadBand, kSaveBand,
                                           kExitBand};

// The paper strip of a menu band drawn from `top`: what a player reads as the band, and what
// the focus ring goes around.
constexpr gfx::Rect MenuStrip(int top) {
  return {14, top + 2, 226, top + 19};
}

// The mission files: Back and Next take more than their strips, and a tap on the card starts
// its mission.
inline constexpr MenuBand kBackBand{"Back to the title", 40, {5, 80}};
inline constexpr MenuBand kNextBand{"Next mission", 227, {224, 250}};
inline constexpr TapBand kStartBand{100, 200};
// The mission files: the card of the mission shown.
inline constexpr gfx::Rect kMissionCard{20, 105, 220, 210};
inline constexpr gfx::Rect kMissionCardArea{0, 100, 240, 210};

// The mission files: the slip under the Next band that tells how the mission shown went when it
// was last played to its end, its stamp at the left and the words after it.
inline constexpr gfx::Rect kRecordSlip{14, 253, 226, 273};
inline constexpr gfx::Rect kRecordStamp{3, 2, 51, 18};  // inside the slip
inline constexpr gfx::Point kRecordWordsAt{kRecordSlip.left + kRecordStamp.right + 6,
                                           kRecordSlip.top + 4};

}  // namespace morvane::layout
