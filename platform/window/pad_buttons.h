#pragma once

#include <optional>

#include "platform/win/message.h"

namespace morvane::window {

// The game's name for SDL's game controller button `sdlButton` (an SDL_GameControllerButton),
// or nothing for a button the game has no name for (the sticks, the guide button, paddles).
// With `swapAB`, for a pad of the Nintendo layout, the button SDL calls A is the game's B and
// the other way round, so that the game and a recorded script hear what the player meant.
std::optional<win::PadButton> PadButtonOfSdl(int sdlButton, bool swapAB);

}  // namespace morvane::window
