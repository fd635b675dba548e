#pragma once

#include "platform/win/message.h"
#include "ui/shell/app.h"

namespace morvane::ui {

// The full-screen pictures of the title, the mission select, the continue screen and the
// instructions, and the bands a tap on them falls in.
void PaintTitleScreens(App& app, DrawContext& dc);
void TitleScreensTap(App& app, win::Point point);
// The instructions' scroll bar was used.
void ScrollInstructions(App& app, const win::Message& message);

}  // namespace morvane::ui
