#pragma once

#include "ui/arrest/arrest_state.h"
#include "ui/shell/app.h"

namespace morvane::ui {

// Where the player names the cell and orders the arrest.
class ArrestScreen final : public Screen {
 public:
  explicit ArrestScreen(App& app) : app_(app) {}
  void Create() override;
  win::Hwnd Window() const override { return window_; }
  void Paint(DrawContext& dc) override;
  void Command(const win::Message& message) override;

  // Lists the persons in sight in every name selector, each selecting its remembered person.
  void FillNameSelectors();

 private:
  void SelectionChanged();
  void OrderArrest();

  App& app_;
  win::Hwnd window_;
  ArrestState state_;
};

}  // namespace morvane::ui
