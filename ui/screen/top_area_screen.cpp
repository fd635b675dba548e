/*
 * Creates the screen's hidden window; the main window must already exist.
 */
#include "ui/screen/top_area_screen.h"

#include "platform/win/window.h"

namespace morvane::ui {

void TopAreaScreen::Create() {
  window_ = CreateTopAreaWindow(context_, false);
  win::UpdateWindow(window_);
}

}  // namespace morvane::ui
