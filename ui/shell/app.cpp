#include "ui/shell/app.h"

#include "platform/win/window.h"
#include "ui/shell/resources.h"

namespace morvane::ui {

void ShowScreen(App& app, win::Hwnd screen) {
  if (app.currentScreen && screen == app.currentScreen) return;
  PlaySound(app, u"click.wav");
  if (app.currentScreen) win::ShowWindow(app.currentScreen, false);
  app.currentScreen = screen;
  win::ShowWindow(screen, true);
}

void HideAllScreens(App& app) {
  for (win::Hwnd screen : {app.screens.map, app.screens.reader, app.screens.arrest}) {
    win::ShowWindow(screen, false);
  }
}

win::Hwnd CreateScreenWindow(App& app, bool visible) {
  return win::CreateAppWindow(app.system, {.className = LoadStringResource(kClassNameString),
                                           .parent = app.screens.main,
                                           .rect = {0, 0, 240, 240},
                                           .visible = visible});
}

void PlaySound(App& app, std::u16string_view name) {
  PlayWave(app.game.data, app.sound, name);
}

}  // namespace morvane::ui
