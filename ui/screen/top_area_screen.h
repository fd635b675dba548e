#pragma once

#include "ui/screen/navigation.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_context.h"

namespace morvane::ui {

// A screen drawn in a window of its own over the top area of the main window.
class TopAreaScreen : public Screen {
 public:
  TopAreaScreen(ScreenContext& context, Navigation& navigation)
      : context_(context), navigation_(navigation) {}
  // Makes the window hidden, until the screen is shown.
  void Create() override;
  win::Hwnd Window() const final { return window_; }

 protected:
  ScreenContext& context_;
  Navigation& navigation_;
  win::Hwnd window_;
};

}  // namespace morvane::ui
