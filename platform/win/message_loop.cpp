#include "platform/win/input.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

Point ToWindow(Hwnd h, Point screen) {
  Rect r = ScreenRect(h);
  return {screen.x - r.left, screen.y - r.top};
}

void DeliverPress(WindowSystem& system, Point screen, MessageKind kind) {
  if (WindowData* popup = system.Find(system.popup)) {
    if (!ScreenRect(system.Handle(popup->id)).Contains(screen)) {
      // Copied first: folding the list away clears the stored function.
      std::function<void()> dismiss = system.dismissPopup;
      if (dismiss) dismiss();
      return;
    }
  }
  Hwnd target = WindowFromPoint(system, screen);
  if (!target || !IsWindowEnabled(target)) return;
  SendMessage(target, Message{.kind = kind, .point = ToWindow(target, screen)});
}

void DeliverToCapture(WindowSystem& system, Point screen, MessageKind kind) {
  Hwnd holder = system.Handle(system.capture);
  if (!system.capture || !IsWindow(holder)) return;
  SendMessage(holder, Message{.kind = kind, .point = ToWindow(holder, screen)});
}

}  // namespace

void DeliverInput(WindowSystem& system, const InputEvent& event) {
  using Kind = InputEvent::Kind;
  Hwnd modal = system.Handle(system.modal);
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
      ReleaseCapture(system);
      break;
    case Kind::kText:
      if (system.modal) SendMessage(modal, Message{.kind = MessageKind::kText, .text = event.text});
      break;
    case Kind::kKey:
      if (system.modal) SendMessage(modal, Message{.kind = MessageKind::kKey, .key = event.key});
      break;
    case Kind::kDialogAnswer:
      system.queuedAnswers.push_back(event.answer);
      break;
  }
}

bool PumpUntil(WindowSystem& system, const std::function<bool()>& done) {
  while (!done()) {
    if (system.quitCode || !system.input) return false;
    RunPendingPaints(system);
    std::optional<InputEvent> event = system.input->Next(system.Frame());
    if (!event) return false;
    if (system.journal) system.journal->Record(*event);
    DeliverInput(system, *event);
  }
  return true;
}

int RunMessageLoop(WindowSystem& system, InputSource& source, InputJournal* journal) {
  system.input = &source;
  system.journal = journal;
  PumpUntil(system, [] { return false; });
  system.input = nullptr;
  system.journal = nullptr;
  return system.quitCode.value_or(0);
}

}  // namespace morvane::win
