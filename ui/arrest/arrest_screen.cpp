#include "ui/arrest/arrest_screen.h"

namespace morvane::ui {

void CreateArrestScreen(App& app) {
  if (!app.screens.arrest) app.screens.arrest = CreateScreenWindow(app, false);
}

void FillNameSelectors(App& app) {
  (void)app;
}

void PaintArrestScreen(App& app, DrawContext& dc) {
  (void)app;
  DrawBitmap(dc, u"background.bmp", 0, 0);
}

void ArrestCommand(App& app, const win::Message& message) {
  (void)app;
  (void)message;
}

}  // namespace morvane::ui
