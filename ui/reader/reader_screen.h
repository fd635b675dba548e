#pragma once

#include <cstddef>
#include <optional>

#include "ui/reader/reader_state.h"
#include "ui/screen/top_area_screen.h"

namespace morvane::ui {

// The in-tray: one unread item of a family at a time.
class ReaderScreen final : public TopAreaScreen {
 public:
  using TopAreaScreen::TopAreaScreen;
  void Paint(DrawContext& dc) override;
  void Tap(win::Point point) override;
  // The sheet, and the whole item on it as words: date, heading and text.
  void MakeOffer(win::Offer& offer) override;
  // Turns to the oldest unread item of the tray asked for.
  void Opened(const Destination& destination) override;
  void GameChanged() override;

  // The event on display, by its position in the log, or none.
  std::optional<std::size_t> Item() const { return state_.item; }

 private:
  // Turns to the oldest unread observed item of a family, or back to the map when none is left.
  void ShowNextItem(ReaderFamily family);
  void ForgetItem();
  Event* ShownEvent();
  void DrawPortrait(DrawContext& dc, std::int32_t id, gfx::Point at);
  void ReturnToMap();

  ReaderState state_;
};

}  // namespace morvane::ui
