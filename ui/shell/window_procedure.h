#pragma once

#include <cstdint>

#include "platform/win/message.h"
#include "ui/shell/app.h"

namespace morvane::ui {

// The one procedure of the game's window class: it hands each message to the screen that
// takes the window's messages (see App::ScreenOf).
std::intptr_t GameWindowProc(App& app, win::Hwnd window, const win::Message& message);

}  // namespace morvane::ui
