#pragma once

#include "ui/shell/app.h"

namespace morvane::ui {

// The desk bar below the screens: its icons, trays and date, and what a tap on it does.
void PaintDeskBar(App& app, DrawContext& dc);
void DeskTap(App& app, win::Point point);

}  // namespace morvane::ui
