#pragma once

#include <cstdint>

#include "ui/shell/app.h"

namespace morvane::ui {

// The map of the mission's country with the free agents and the persons in sight.
void PaintMap(App& app, DrawContext& dc);
void MapTap(App& app, win::Point point);
// The person whose icon lies under the point, or -1.
std::int32_t MapHitTest(const App& app, win::Point point);

}  // namespace morvane::ui
