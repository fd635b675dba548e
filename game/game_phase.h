#pragma once

#include <cstdint>

namespace morvane {

enum class GamePhase : std::int32_t {
  kTitle = 0,
  kMissionSelect = 1,
  kContinue = 2,
  kPlaying = 3,
  kMissionOver = 4,
  kInstructions = 5,
};

}  // namespace morvane
