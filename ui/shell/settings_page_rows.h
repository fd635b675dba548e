#pragma once

#include "ui/shell/app.h"

namespace morvane::ui {

// Opens the Settings page on the player's settings, each changed at once and kept, or closes it
// when it is open; the focus comes back where it was when it closes. The settings only a
// desktop window applies are left out where the host applies none.
void ToggleSettingsPage(App& app);

}  // namespace morvane::ui
