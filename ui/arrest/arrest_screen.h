#pragma once

#include "ui/arrest/arrest_state.h"
#include "ui/screen/top_area_screen.h"

namespace morvane::ui {

// Where the player names the cell and orders the arrest.
class ArrestScreen final : public TopAreaScreen {
 public:
  using TopAreaScreen::TopAreaScreen;
  // The window, then its selectors, labels and button.
  void Create() override;
  void Paint(DrawContext& dc) override;
  void Command(const win::Message& message) override;
  // Its controls offer themselves; the screen says what it is and what the lists stand for.
  void MakeOffer(win::Offer& offer) override;
  // Lists who is in sight now. The screen does not answer a change of the game: its lists are
  // filled as it opens, and a paint more would draw another lead from the random table.
  void Opened(const Destination& destination) override;
  // The shown part of the role description, in frame coordinates: a fresh lead is drawn
  // there at every paint.
  gfx::Region DrawnAnew() const override;

 private:
  // Lists the persons in sight in every name selector, each selecting its remembered person.
  void FillNameSelectors();
  void SelectionChanged();
  // A fresh role description of the role chosen, as a paint draws it.
  Text300 DrawDescription();
  std::u16string DescriptionSeen();
  // The background and the request form.
  void PaintSheet(DrawContext& dc);
  void OrderArrest();

  ArrestState state_;
  // The role description on screen.
  Text300 description_;
};

}  // namespace morvane::ui
