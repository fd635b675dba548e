#include "ui/reader/reader_screen.h"

namespace morvane::ui {

void CreateReaderScreen(App& app) {
  if (!app.screens.reader) app.screens.reader = CreateScreenWindow(app, false);
}

void ShowNextItem(App& app, ReaderFamily family) {
  app.reader = {family, ReaderLayout::kEmptyTray, std::nullopt, {}};
}

void ReaderTap(App& app) {
  (void)app;
}

void ReaderPaint(App& app, DrawContext& dc) {
  (void)app;
  DrawBitmap(dc, u"background.bmp", 0, 0);
}

}  // namespace morvane::ui
