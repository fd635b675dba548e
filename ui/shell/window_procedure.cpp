#include "ui/shell/window_procedure.h"

#include "platform/win/window.h"
#include "ui/shell/mission_files.h"

namespace morvane::ui {

std::intptr_t GameWindowProc(App& app, win::Hwnd window, const win::Message& message) {
  switch (message.kind) {
    case win::MessageKind::kPaint:
      if (Screen* screen = app.ScreenOf(window)) {
        DrawContext dc = PaintContext(app.context, message);
        screen->Paint(dc);
      }
      return 0;
    case win::MessageKind::kTap:
      if (Screen* screen = app.ScreenOf(window)) screen->Tap(message.point);
      return 0;
    case win::MessageKind::kDoubleClick:
      // The second tap of a quick double tap is not a tap of its own.
      return 0;
    case win::MessageKind::kVScroll:
      if (Screen* screen = app.ScreenOf(window)) screen->Scroll(message);
      return 0;
    case win::MessageKind::kKey:
      app.KeyPressed(message.key);
      return 0;
    case win::MessageKind::kWheel:
      return app.Wheel(window, message.position) ? 1 : 0;
    case win::MessageKind::kCommand:
      // A control's notice goes to the screen that made it, whatever the phase.
      if (Screen* screen = app.ScreenWithWindow(window)) screen->Command(message);
      return 0;
    case win::MessageKind::kOffer:
      // The title screens paint every window alike but offer their bands once, in the main
      // window's coordinates.
      if (Screen* screen = app.ScreenOf(window); screen && (screen->Window() || window == app.main))
        screen->MakeOffer(*reinterpret_cast<win::Offer*>(message.value));
      return 0;
    case win::MessageKind::kClose:
      // The program's window was closed: as Exit, the mission under way is kept first.
      LeaveGame(app);
      return 0;
    case win::MessageKind::kDestroy:
      win::PostQuitMessage(app.system, 0);
      return 0;
    default:
      return win::DefaultProc(window, message);
  }
}

}  // namespace morvane::ui
