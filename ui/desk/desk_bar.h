#pragma once

#include "ui/screen/navigation.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_context.h"

namespace morvane::ui {

// The desk bar below the screens, drawn in the main window: its icons, trays and date, and what
// a tap on it does.
class DeskBar final : public Screen {
 public:
  DeskBar(ScreenContext& context, Navigation& navigation)
      : context_(context), navigation_(navigation) {}
  win::Hwnd Window() const override { return context_.main; }
  void Paint(DrawContext& dc) override;
  void Tap(win::Point point) override;
  // The icons a tap acts on now, and the date with what the last new day brought in.
  void MakeOffer(win::Offer& offer) override;
  void GameChanged() override;

 private:
  void NewDay();

  ScreenContext& context_;
  Navigation& navigation_;
};

}  // namespace morvane::ui
