#pragma once

#include "ui/shell/app.h"

namespace morvane::ui {

// A screen drawn in a window of its own over the top area of the main window.
class TopAreaScreen : public Screen {
 public:
  explicit TopAreaScreen(App& app) : app_(app) {}
  // Makes the window hidden, until the screen is shown.
  void Create() override;
  win::Hwnd Window() const final { return window_; }

 protected:
  App& app_;
  win::Hwnd window_;
};

}  // namespace morvane::ui
