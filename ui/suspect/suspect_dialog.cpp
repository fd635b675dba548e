#include "ui/suspect/suspect_dialog.h"

#include "platform/win/window.h"

namespace morvane::ui {

void OpenSuspectDialog(App& app, std::int32_t person) {
  (void)app;
  (void)person;
}

void CloseSuspectDialog(App& app) {
  if (app.suspectDialog) win::DestroyWindow(app.suspectDialog);
  app.suspectDialog = {};
}

}  // namespace morvane::ui
