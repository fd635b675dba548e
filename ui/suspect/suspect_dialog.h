#pragma once

#include <cstdint>

#include "ui/shell/app.h"

namespace morvane::ui {

// Opens the suspect dialog of a person over the map; it becomes the open suspect dialog.
void OpenSuspectDialog(App& app, std::int32_t person);
// Closes the open suspect dialog, if any, which puts its person's agents to their new work.
void CloseSuspectDialog(App& app);

}  // namespace morvane::ui
