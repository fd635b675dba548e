#pragma once

#include <optional>

#include "platform/win/message.h"

namespace morvane::window {

// The game's name for SDL's game controller button `sdlButton` (an SDL_GameControllerButton),
// or nothing for a button the game has no name for (the sticks, the guide button, paddles).
std::optional<win::PadButton> PadButtonOfSdl(int sdlButton);

}  // namespace morvane::window
