/*
 * Translates SDL's controller buttons into the game's by searching a fixed table from the top, so
 * a button without a row there is dropped.
 */
#include "platform/window/pad_buttons.h"

#include <SDL.h>

namespace morvane::window {
namespace {

struct PadEntry {
  SDL_GameControllerButton sdl;
  win::PadButton pad;
};
// Rows are matched by their SDL value, not their position, so they may stand in any order; of two
// rows for one button the first would win.
constexpr PadEntry kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, win::PadButton::kA},
    {SDL_CONTROLLER_BUTTON_B, win::PadButton::kB},
    {SDL_CONTROLLER_BUTTON_X, win::PadButton::kX},
    {SDL_CONTROLLER_BUTTON_Y, win::PadButton::kY},
    {SDL_CONTROLLER_BUTTON_BACK, win::PadButton::kBack},
    {SDL_CONTROLLER_BUTTON_START, win::PadButton::kStart},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, win::PadButton::kLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, win::PadButton::kRightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, win::PadButton::kDpUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, win::PadButton::kDpDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, win::PadButton::kDpLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, win::PadButton::kDpRight},
};

}  // namespace

std::optional<win::PadButton> PadButtonOfSdl(int sdlButton) {
  for (const PadEntry& e : kPadButtons) {
    // The number needs no range check before this, as an unknown one just matches no row.
    if (e.sdl == sdlButton) return e.pad;
  }
  return std::nullopt;
}

}  // namespace morvane::window
