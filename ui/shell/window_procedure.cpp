#include "ui/shell/window_procedure.h"

#include "platform/win/window.h"
#include "ui/arrest/arrest_screen.h"
#include "ui/desk/desk_bar.h"
#include "ui/desk/map_screen.h"
#include "ui/reader/reader_screen.h"
#include "ui/shell/title_screens.h"

namespace morvane::ui {

namespace {

bool InPlay(const App& app) {
  return app.game.phase == GamePhase::kPlaying || app.game.phase == GamePhase::kMissionOver;
}

void Paint(App& app, win::Hwnd window, const win::Message& message) {
  DrawContext dc = PaintContext(app, message);
  if (!InPlay(app)) {
    PaintTitleScreens(app, dc);
  } else if (window == app.screens.main) {
    PaintDeskBar(app, dc);
  } else if (window == app.screens.map) {
    if (app.game.phase == GamePhase::kPlaying) PaintMap(app, dc);
  } else if (window == app.screens.reader) {
    ReaderPaint(app, dc);
  } else if (window == app.screens.arrest) {
    PaintArrestScreen(app, dc);
  }
}

void Tap(App& app, win::Hwnd window, win::Point point) {
  if (!InPlay(app)) {
    TitleScreensTap(app, point);
  } else if (window == app.screens.main) {
    DeskTap(app, point);
  } else if (window == app.screens.map) {
    MapTap(app, point);
  } else if (window == app.screens.reader) {
    ReaderTap(app);
  }
}

}  // namespace

std::intptr_t GameWindowProc(App& app, win::Hwnd window, const win::Message& message) {
  switch (message.kind) {
    case win::MessageKind::kPaint:
      Paint(app, window, message);
      return 0;
    case win::MessageKind::kTap:
      Tap(app, window, message.point);
      return 0;
    case win::MessageKind::kDoubleClick:
      // The second tap of a quick double tap is not a tap of its own.
      return 0;
    case win::MessageKind::kVScroll:
      ScrollInstructions(app, message);
      return 0;
    case win::MessageKind::kCommand:
      if (window == app.screens.arrest) ArrestCommand(app, message);
      return 0;
    case win::MessageKind::kDestroy:
      win::PostQuitMessage(app.system, 0);
      return 0;
    default:
      return win::DefaultProc(window, message);
  }
}

}  // namespace morvane::ui
