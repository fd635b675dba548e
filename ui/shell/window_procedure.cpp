#include "ui/shell/window_procedure.h"

#include "platform/win/offer.h"
#include "platform/win/window.h"
#include "ui/shell/mission_files.h"

namespace morvane::ui {
namespace {

// The title screens paint every window alike and take taps by the same bands: each band is
// offered by the window a tap on it reaches, in that window's coordinates, and the words and
// keys once, by the main window.
void OfferTitles(Screen& titles, win::Hwnd main, win::Hwnd window, win::Offer& offer) {
  win::Offer whole;
  titles.MakeOffer(whole);
  if (window == main) {
    offer.words = whole.words;
    offer.ownKeys = whole.ownKeys;
  }
  const win::Rect from = win::ScreenRect(main);
  const win::Rect to = win::ScreenRect(window);
  for (win::Target& t : whole.targets) {
    const win::Point tap{t.TapPoint().x + from.left, t.TapPoint().y + from.top};
    if (win::WindowFromPoint(*window.system, tap).id != window.id) continue;
    t.rect = t.rect.Offset(from.left - to.left, from.top - to.top);
    t.tap = win::Point{tap.x - to.left, tap.y - to.top};
    offer.targets.push_back(std::move(t));
  }
}

}  // namespace

std::intptr_t GameWindowProc(App& app, win::Hwnd window, const win::Message& message) {
  switch (message.kind) {
    case win::MessageKind::kPaint:
      if (Screen* screen = app.session.ScreenOf(window)) {
        DrawContext dc = PaintContext(app.context, message);
        screen->Paint(dc);
      }
      return 0;
    case win::MessageKind::kTap:
      if (Screen* screen = app.session.ScreenOf(window)) screen->Tap(message.point);
      return 0;
    case win::MessageKind::kDoubleClick:
      // The second tap of a quick double tap is not a tap of its own.
      return 0;
    case win::MessageKind::kVScroll:
      if (Screen* screen = app.session.ScreenOf(window)) screen->Scroll(message);
      return 0;
    case win::MessageKind::kKey:
      app.session.KeyPressed(message.key);
      return 0;
    case win::MessageKind::kWheel:
      return app.session.Wheel(window, message.position) ? 1 : 0;
    case win::MessageKind::kCommand:
      // A control's notice goes to the screen that made it, whatever the phase.
      if (Screen* screen = app.session.ScreenWithWindow(window)) screen->Command(message);
      return 0;
    case win::MessageKind::kOffer:
      if (Screen* screen = app.session.ScreenOf(window)) {
        if (screen->Window()) {
          screen->MakeOffer(win::OfferOf(message));
        } else {
          OfferTitles(*screen, app.main, window, win::OfferOf(message));
        }
      }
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
