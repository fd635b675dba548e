#pragma once

#include "ui/shell/app.h"

namespace morvane::ui {

// Where the player names the cell and orders the arrest.
void CreateArrestScreen(App& app);
void FillNameSelectors(App& app);
void PaintArrestScreen(App& app, DrawContext& dc);
void ArrestCommand(App& app, const win::Message& message);

}  // namespace morvane::ui
