#pragma once

#include <cstdint>

#include "platform/win/message.h"
#include "ui/shell/app.h"

namespace morvane::ui {

// The one procedure of the game's window class: by phase first, then, in play, by the window
// that the message is for.
std::intptr_t GameWindowProc(App& app, win::Hwnd window, const win::Message& message);

}  // namespace morvane::ui
