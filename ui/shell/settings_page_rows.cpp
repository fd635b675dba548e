/*
 * Builds the page's rows as pairs of callbacks into app.settings, one giving the words and one
 * stepping the value.
 */
#include "ui/shell/settings_page_rows.h"

#include "ui/settings/settings_page.h"

namespace morvane::ui {

void ToggleSettingsPage(App& app) {
  if (SettingsPageOpen(app.system)) {
    CloseSettingsPage(app.system);
    return;
  }
  // The host applies a window's settings only where it shows one.
  const bool inWindow = static_cast<bool>(app.commands.hostApplies);
  std::vector<SettingRow> rows;
  for (const Setting& s : Settings()) {
    if (s.windowOnly && !inWindow) continue;
    // The callbacks outlive this loop, so each holds its own copy of the id.
    const SettingId id = s.id;
    rows.push_back({.label = [&app, id] { return SettingWords(app.settings, id); },
                    .step = [&app, id] { app.settings.Step(id); }});
  }
  OpenSettingsPage(app.main, std::move(rows), inWindow);
}

}  // namespace morvane::ui
