/*
 * Creates a screen's window through the app, then updates it immediately.
 */
#include "ui/shell/top_area_screen.h"

#include "platform/win/window.h"

namespace morvane::ui {

void TopAreaScreen::Create() {
  window_ = app_.CreateScreenWindow(false);
  win::UpdateWindow(window_);
}

}  // namespace morvane::ui
