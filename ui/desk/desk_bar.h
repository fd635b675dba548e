#pragma once

#include "ui/shell/app.h"

namespace morvane::ui {

// The trays of the desk bar, repainted whenever what waits in them may have changed.
inline constexpr gfx::Rect kMemoTrayRect{72, 240, 108, 320};
inline constexpr gfx::Rect kDispatchTrayRect{108, 240, 144, 320};

// The desk bar below the screens: its icons, trays and date, and what a tap on it does.
void PaintDeskBar(App& app, DrawContext& dc);
void DeskTap(App& app, win::Point point);

}  // namespace morvane::ui
