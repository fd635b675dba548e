#pragma once

#include <cstddef>
#include <optional>

#include "ui/reader/reader_state.h"
#include "ui/shell/app.h"

namespace morvane::ui {

// The in-tray: one unread item of a family at a time.
class ReaderScreen final : public Screen {
 public:
  explicit ReaderScreen(App& app) : app_(app) {}
  void Create() override;
  win::Hwnd Window() const override { return window_; }
  void Paint(DrawContext& dc) override;
  void Tap(win::Point point) override;

  // Turns to the oldest unread observed item of a family, or back to the map when none is left.
  void ShowNextItem(ReaderFamily family);
  // Forgets the item on display; for when the event log is rebuilt under a hidden reader.
  void ForgetItem();
  // The event on display, by its position in the log, or none.
  std::optional<std::size_t> Item() const { return state_.item; }

 private:
  Event* ShownEvent();
  void DrawPortrait(DrawContext& dc, std::int32_t id, gfx::Point at);
  void ReturnToMap();

  App& app_;
  win::Hwnd window_;
  ReaderState state_;
};

}  // namespace morvane::ui
