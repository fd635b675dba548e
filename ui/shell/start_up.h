#pragma once

#include <iosfwd>

#include "ui/shell/app.h"

namespace morvane::ui {

// Reads the game's tables, builds the first mission and creates the windows, as the program
// starts. Returns false, after saying why on `errors`, when the data folder, the random table or
// the names cannot be read, or a font of the game's text cannot draw; no window exists then.
bool StartGame(App& app, std::ostream& errors);

}  // namespace morvane::ui
