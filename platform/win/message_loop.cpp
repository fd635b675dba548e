/*
 * Takes the player's inputs one at a time and turns them into messages to windows. RunMessageLoop
 * paints, waits for an input and passes it to HandleInput, which records it, offers it to the
 * command taker and otherwise has DeliverInput choose the target. The window system holds the
 * shared state: the capture, the popup, the queued answers and the one open modal step. That step
 * blocks nothing: it stays open across turns of the loop until it is answered, a close arrives or
 * the loop ends.
 */
#include <algorithm>
#include <cassert>

#include "platform/win/input.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

struct PadKey {
  PadButton button;
  Key key;
};
constexpr PadKey kPadKeys[] = {
    {PadButton::kA, Key::kEnter},
    {PadButton::kB, Key::kEscape},
    {PadButton::kStart, Key::kOptions},
    {PadButton::kLeftShoulder, Key::kPageUp},
    {PadButton::kRightShoulder, Key::kPageDown},
    {PadButton::kDpUp, Key::kUp},
    {PadButton::kDpDown, Key::kDown},
    {PadButton::kDpLeft, Key::kLeft},
    {PadButton::kDpRight, Key::kRight},
};

Point ToWindow(Hwnd h, Point screen) {
  Rect r = ScreenRect(h);
  return {screen.x - r.left, screen.y - r.top};
}

void FoldPopupAway(WindowSystem& system) {
  // Copied first: folding the list away clears the stored function.
  std::function<void()> dismiss = system.dismissPopup;
  if (dismiss) dismiss();
}

void DeliverPress(WindowSystem& system, Point screen, MessageKind kind) {
  if (WindowData* popup = system.Find(system.popup)) {
    if (!ScreenRect(system.Handle(popup->id)).Contains(screen)) {
      FoldPopupAway(system);
      return;
    }
  }
  Hwnd target = WindowFromPoint(system, screen);
  // A disabled window swallows the tap: unlike a wheel turn, it is not passed on to the parent.
  if (!target || !IsWindowEnabled(target)) return;
  SendMessage(target, Message{.kind = kind, .point = ToWindow(target, screen)});
}

void DeliverToCapture(WindowSystem& system, Point screen, MessageKind kind) {
  Hwnd holder = system.Handle(system.capture);
  if (!system.capture || !IsWindow(holder)) return;
  SendMessage(holder, Message{.kind = kind, .point = ToWindow(holder, screen)});
}

void DeliverKey(WindowSystem& system, const InputEvent& event) {
  if (system.focus && system.focus->TakeKey(event)) return;
  // The focus was given the event untranslated; from here on a pad button is just its key.
  const Key key = event.kind == InputEvent::Kind::kPad ? KeyOfPadButton(event.pad) : event.key;
  if (key == Key::kNone) return;
  if (std::uint32_t dialog = ModalDialog(system)) {
    SendMessage(system.Handle(dialog), Message{.kind = MessageKind::kKey, .key = key});
  } else if (system.popup && system.dismissPopup) {
    // Other keys are dropped while the list is down, so they do not reach the main window behind
    // it.
    if (key == Key::kEscape) FoldPopupAway(system);
  } else {
    SendMessage(MainWindow(system), Message{.kind = MessageKind::kKey, .key = key});
  }
}

// The window under the wheel scrolls if it can; else its parent, and so on up.
void DeliverWheel(WindowSystem& system, Point screen, int turned) {
  const int notches = std::clamp(turned, -kMaxWheelNotches, kMaxWheelNotches);
  if (notches == 0) return;
  for (Hwnd h = WindowFromPoint(system, screen); h; h = GetParent(h)) {
    if (!IsWindowEnabled(h)) continue;
    Message wheel{.kind = MessageKind::kWheel, .point = ToWindow(h, screen), .position = notches};
    if (SendMessage(h, wheel) != 0) return;
  }
}

}  // namespace

Key KeyOfPadButton(PadButton button) {
  for (const PadKey& p : kPadKeys) {
    if (p.button == button) return p.key;
  }
  return Key::kNone;
}

void DeliverInput(WindowSystem& system, const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::kDown:
      DeliverPress(system, event.point, MessageKind::kTap);
      break;
    case Kind::kDoubleTap:
      DeliverPress(system, event.point, MessageKind::kDoubleClick);
      break;
    case Kind::kMove:
      DeliverToCapture(system, event.point, MessageKind::kStylusMove);
      break;
    case Kind::kUp:
      DeliverToCapture(system, event.point, MessageKind::kStylusUp);
      // Released only after the message, so that the holder still has the capture while it handles
      // the lift.
      ReleaseCapture(system);
      break;
    case Kind::kText:
      if (WantsText(system)) {
        SendMessage(system.Handle(ModalDialog(system)),
                    Message{.kind = MessageKind::kText, .text = event.text});
      }
      break;
    case Kind::kKey:
    case Kind::kPad:
      DeliverKey(system, event);
      break;
    case Kind::kWheel:
      DeliverWheel(system, event.point, event.notches);
      break;
    case Kind::kDialogAnswer:
      system.queuedAnswers.push_back(event.answer);
      break;
    case Kind::kClose:
      if (system.popup) FoldPopupAway(system);
      SendMessage(MainWindow(system), Message{.kind = MessageKind::kClose});
      break;
    case Kind::kCommand:
      // Nobody to carry it out.
      break;
  }
}

void BeginModalStep(WindowSystem& system, ModalStep step) {
  assert(!system.modal && "one modal step at a time");
  system.modal = std::move(step);
}

void EndModalStep(WindowSystem& system) {
  if (!system.modal) return;
  // Moved out and cleared first, so that `finish` can open the next modal step without meeting
  // BeginModalStep's assertion, and is not destroyed while it runs.
  ModalStep step = std::move(*system.modal);
  system.modal.reset();
  step.finish();
}

void HandleInput(WindowSystem& system, const InputEvent& given) {
  const InputEvent event = system.commands ? system.commands->Meant(given) : given;
  if (event.kind == InputEvent::Kind::kClose) EndModalStep(system);
  // Recorded before it is handled, because handling may open or end a modal step and this test
  // must see the state the input arrived in. A tap that opens a dialog which records nothing is
  // thus still written down.
  if (system.journal && (!system.modal || system.modal->recordsInput))
    system.journal->Record(event);
  if (!system.commands || !system.commands->Take(event)) DeliverInput(system, event);
  // Asked once the input is handled, so `finish` runs in the same turn as the answer; the focus is
  // refreshed last and sees what it changed.
  if (system.modal && system.modal->answered()) EndModalStep(system);
  if (system.focus) system.focus->Refresh(&event);
}

int RunMessageLoop(WindowSystem& system, InputSource& source, InputJournal* journal) {
  system.input = &source;
  system.journal = journal;
  if (system.focus) system.focus->Refresh(nullptr);
  while (!system.quitCode) {
    RunPendingPaints(system);
    std::optional<InputEvent> event = source.Next(system.Frame());
    if (!event) break;
    HandleInput(system, *event);
  }
  // A step still open gets its `finish` here, while the input and journal are still set. The quit
  // code is read afterwards, so one set by `finish` counts.
  EndModalStep(system);
  system.input = nullptr;
  system.journal = nullptr;
  return system.quitCode.value_or(0);
}

}  // namespace morvane::win
