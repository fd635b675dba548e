#pragma once

#include <span>

#include "ui/session/session.h"

namespace morvane::ui {

// Every screen of the game, in the order their windows are made.
std::span<const ScreenRow> ScreenTable();

}  // namespace morvane::ui
