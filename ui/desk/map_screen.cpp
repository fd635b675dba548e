#include "ui/desk/map_screen.h"

namespace morvane::ui {

void PaintMap(App& app, DrawContext& dc) {
  DrawBitmap(dc, kCountries[app.game.countryIndex].map, 0, 0);
}

void MapTap(App& app, win::Point point) {
  (void)app;
  (void)point;
}

std::int32_t MapHitTest(const App& app, win::Point point) {
  (void)app;
  (void)point;
  return -1;
}

}  // namespace morvane::ui
