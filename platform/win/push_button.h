#pragma once

#include "platform/win/message.h"

namespace morvane::win {

// A grey button with a centred label; a tap sends kClicked. A disabled button takes no taps
// and shows its label in grey.
std::intptr_t PushButtonProc(Hwnd button, const Message& message);

}  // namespace morvane::win
