#pragma once

#include <array>

#include "game/verdict.h"
#include "platform/win/message.h"

namespace morvane::ui {

struct ArrestState {
  win::Hwnd arrestButton;
  win::Hwnd roleSelector;
  std::array<win::Hwnd, 4> nameSelectors;  // planner, financier, supplier, attacker
  // The persons last chosen, kept for the whole run; 0 at start, -1 for none.
  ArrestSelections remembered{0, 0, 0, 0};
};

}  // namespace morvane::ui
