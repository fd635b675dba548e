/*
 * Handles a push button's messages: it draws the face and label, tells the parent of taps, and
 * offers the whole button as one target. It keeps no state of its own, so label and enabled look
 * are read from the window at each paint.
 */
#include "platform/win/push_button.h"

#include "platform/win/control_look.h"
#include "platform/win/controls.h"
#include "platform/win/offer.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {

std::intptr_t PushButtonProc(Hwnd button, const Message& message) {
  switch (message.kind) {
    case MessageKind::kPaint: {
      Rect box = ClientRect(button);
      DrawButtonFace(*message.surface, box);
      DrawLabel(*message.surface, DialogFont(button.system->fontFolder),
                {box.left + 2, box.top, box.right - 2, box.bottom}, WindowText(button),
                Align::kCenter, IsWindowEnabled(button) ? gfx::kBlack : kDisabledTextColor);
      return 0;
    }
    case MessageKind::kTap:
    // DeliverInput sends a double tap as kDoubleClick in place of kTap, so it has to count as a
    // click too.
    case MessageKind::kDoubleClick:
      NotifyParent(button, kClicked);
      return 0;
    case MessageKind::kOffer:
      OfferOf(message).targets.push_back({ClientRect(button), WindowText(button)});
      return 0;
    default:
      return DefaultProc(button, message);
  }
}

}  // namespace morvane::win
