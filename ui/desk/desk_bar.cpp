#include "ui/desk/desk_bar.h"

namespace morvane::ui {

void PaintDeskBar(App& app, DrawContext& dc) {
  (void)app;
  DrawBitmap(dc, u"desk.bmp", 0, 240);
}

void DeskTap(App& app, win::Point point) {
  (void)app;
  (void)point;
}

}  // namespace morvane::ui
