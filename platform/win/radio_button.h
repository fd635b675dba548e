#pragma once

#include "platform/win/message.h"
#include "platform/win/window_system.h"

namespace morvane::win {

struct RadioState : ControlState {
  bool ticked = false;
};

std::intptr_t RadioButtonProc(Hwnd radio, const Message& message);

// Ticks the button (and unticks the others of its group) or unticks it, without notifying.
void SetRadioTick(Hwnd radio, bool ticked);
bool IsRadioTicked(Hwnd radio);

}  // namespace morvane::win
