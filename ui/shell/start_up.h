#pragma once

#include <iosfwd>
#include <string_view>

#include "ui/shell/app.h"

namespace morvane::ui {

// Reads the game's tables, builds the first mission and creates the windows, as the program
// starts. Returns false, after saying why on `errors`, when the data folder, the random table or
// the names cannot be read, or a font of the game's text cannot draw; no window exists then.
// A `notice` for the player (where the saves go) is shown in a box over the first screen,
// before any word of the resume slot.
bool StartGame(App& app, std::ostream& errors, std::u16string_view notice = {});

}  // namespace morvane::ui
