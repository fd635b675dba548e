// The small modal message box, drawn in the middle of the screen.
#include "platform/win/message_box.h"

#include <algorithm>
#include <memory>

#include "platform/win/control_look.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

constexpr Rect kBoxRect{16, 90, 224, 230};
constexpr Rect kTextRect{6, 24, 202, 104};
constexpr int kButtonWidth = 70;
// A label 64 wide makes a button of 76; up to 58 the usual 70 is enough.
constexpr int kButtonMargin = 12;  // beside a label, both sides together
constexpr int kButtonTop = 108;
constexpr int kButtonBottom = 132;

// A button is wide enough for its label, and never narrower than the usual width.
int ButtonWidth(const std::filesystem::path& fonts, std::u16string_view label) {
  const gfx::Font* font = DialogFont(fonts);
  return std::max(kButtonWidth, font ? font->TextWidth(label) + kButtonMargin : 0);
}

// Shared by the box's procedure and the modal step's callbacks, so it outlives the window. It
// holds the box only as a handle, which can go dead while the session is still read.
struct Session {
  bool done = false;
  bool yes = false;
  bool twoButtons = false;
  Hwnd box{};
};

void Answer(Session& s, bool yes) {
  s.yes = yes && !s.done;
  s.done = true;
}

// Only notes the answer and leaves the window standing: the modal step sees `done` and its
// `finish` destroys the box. Enter and Escape work whichever buttons are shown, so Escape answers
// no even with OK alone.
std::intptr_t BoxProc(Session& s, const Message& m) {
  switch (m.kind) {
    case MessageKind::kCommand:
      if (m.code == kClicked && (m.id == kMessageBoxOk || m.id == kMessageBoxCancel)) {
        Answer(s, m.id == kMessageBoxOk);
      }
      return 1;
    case MessageKind::kKey:
      if (m.key == Key::kEnter) Answer(s, true);
      if (m.key == Key::kEscape) Answer(s, false);
      return 1;
    case MessageKind::kClose:
      Answer(s, false);
      return 1;
    default:
      return 0;
  }
}

void Build(Session& s, const std::shared_ptr<Session>& session, Hwnd main,
           std::u16string_view caption, std::u16string_view text, std::u16string_view okLabel,
           std::u16string_view cancelLabel) {
  s.box = CreateDialogWindow(main, kBoxRect, caption,
                             [session](Hwnd, const Message& m) { return BoxProc(*session, m); });
  if (!s.box) return;
  SetWindowTraits(s.box, false, false, true);
  CreateControl(s.box, {.kind = ControlKind::kMultiLineText,
                        .id = kMessageBoxText,
                        .text = text,
                        .rect = kTextRect});
  const int okWidth = ButtonWidth(main.system->fontFolder, okLabel);
  const int cancelWidth = s.twoButtons ? ButtonWidth(main.system->fontFolder, cancelLabel) : 0;
  // Equal gaps beside and between the buttons. The box is 208 wide: one button of 70 leaves (208 -
  // 70) / 2 = 69 on each side; two leave (208 - 140) / 3 = 22, so the second starts at 2 * 22 + 70
  // = 114.
  const int gap = (kBoxRect.Width() - okWidth - cancelWidth) / (s.twoButtons ? 3 : 2);
  CreateControl(s.box, {.kind = ControlKind::kPushButton,
                        .id = kMessageBoxOk,
                        .text = okLabel,
                        .rect = {gap, kButtonTop, gap + okWidth, kButtonBottom}});
  if (s.twoButtons) {
    const int left = 2 * gap + okWidth;
    CreateControl(s.box, {.kind = ControlKind::kPushButton,
                          .id = kMessageBoxCancel,
                          .text = cancelLabel,
                          .rect = {left, kButtonTop, left + cancelWidth, kButtonBottom}});
  }
}

}  // namespace

// Returns while the box is still open; `answered` is called from the step's `finish`. If the owner
// is gone or the box cannot be created, it is called with false before this returns. An empty
// `cancelLabel` leaves out the second button.
void ShowMessageBox(Hwnd owner, std::u16string_view caption, std::u16string_view text,
                    std::u16string_view okLabel, std::u16string_view cancelLabel,
                    MessageBoxAnswer answered) {
  if (!IsWindow(owner)) {
    if (answered) answered(false);
    return;
  }
  WindowSystem& system = *owner.system;
  auto s = std::make_shared<Session>(Session{.twoButtons = !cancelLabel.empty()});
  // What the box covers is shown as it is now, not as it was before the last change.
  RunPendingPaints(system);
  Build(*s, s, MainWindow(system), caption, text, okLabel, cancelLabel);
  if (!s->box) {
    if (answered) answered(false);
    return;
  }
  ShowWindow(s->box, true);
  BeginModalStep(system,
                 {.dialog = s->box.id,
                  .answered = [s] { return s->done || !IsWindow(s->box); },
                  .finish =
                      [&system, s, answered = std::move(answered)] {
                        // Read before the window goes, since a dead handle has no rectangle to
                        // give; the area is repainted once nothing covers it.
                        const Rect area = ScreenRect(s->box);
                        DestroyWindow(s->box);
                        InvalidateScreenArea(system, area, true);
                        if (system.journal) {
                          // Input inside a modal step is not recorded as it comes, so the outcome
                          // is written here as one key. On replay BoxProc turns Enter or Escape
                          // back into the same answer.
                          system.journal->Record({.kind = InputEvent::Kind::kKey,
                                                  .key = s->yes ? Key::kEnter : Key::kEscape});
                        }
                        // Last, so that the box is gone and its answer recorded before the
                        // caller's code runs and perhaps causes further records.
                        if (answered) answered(s->yes);
                      }});
}

void ShowNotice(Hwnd owner, std::u16string_view caption, std::u16string_view text,
                MessageBoxAnswer answered) {
  ShowMessageBox(owner, caption, text, u"OK", u"", std::move(answered));
}

}  // namespace morvane::win
