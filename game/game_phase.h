#pragma once

#include <cstdint>

namespace morvane {

// Where the player is in the game.
enum class GamePhase : std::int32_t {
  kTitle = 0,          // the title page, no mission under way
  kMissionSelect = 1,  // leafing through the mission files
  kContinue = 2,       // the title page with a mission to go back to
  kPlaying = 3,        // at the desk with a mission under way
  kMissionOver = 4,    // the mission ended; the map is stamped closed
  kInstructions = 5,   // reading the guide, over whichever phase opened it
};

}  // namespace morvane
