#pragma once

#include <memory>
#include <span>

#include "ui/screen/navigation.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_context.h"

namespace morvane::ui {

// A row of the screen table: which screen, how it is made, and whether it is one of the
// screens that take turns in the top area.
struct ScreenRow {
  ScreenId id;
  std::unique_ptr<Screen> (*make)(ScreenContext& context, Navigation& navigation);
  bool inTopArea;
};

// Every screen of the game, in the order their windows are made.
std::span<const ScreenRow> ScreenTable();

}  // namespace morvane::ui
