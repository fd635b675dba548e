#pragma once

#include <cstdint>

#include "ui/screen/top_area_screen.h"

namespace morvane::ui {

// The map of the mission's country with the free agents and the persons in sight; a tap on a
// person opens the suspect dialog.
class MapScreen final : public TopAreaScreen {
 public:
  using TopAreaScreen::TopAreaScreen;
  // Shown from the start, under the title, but not yet the current screen.
  void Create() override { window_ = CreateTopAreaWindow(context_, true); }
  void Paint(DrawContext& dc) override;
  void Tap(win::Point point) override;
  // Each face drawn, by the person's name, and what the map shows.
  void MakeOffer(win::Offer& offer) override;
  // The persons in sight, the free agents and the stamp of a finished mission follow the game.
  void GameChanged() override;

 private:
  // The person whose icon lies under the point, or -1.
  std::int32_t HitTest(win::Point point) const;
};

}  // namespace morvane::ui
