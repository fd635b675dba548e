#pragma once

#include "ui/shell/app.h"

namespace morvane::ui {

// The desk bar below the screens, drawn in the main window: its icons, trays and date, and what
// a tap on it does.
class DeskBar final : public Screen {
 public:
  explicit DeskBar(App& app) : app_(app) {}
  win::Hwnd Window() const override { return app_.main; }
  void Paint(DrawContext& dc) override;
  void Tap(win::Point point) override;
  // The trays, repainted whenever what waits in them may have changed.
  void RepaintTrays();

 private:
  void NewDay();
  void Options();

  App& app_;
};

}  // namespace morvane::ui
