/*
 * Turns a ControlSpec into a live child window. A table gives the window procedure and traits for
 * a kind, MakeState gives the state that procedure works on, and CreateControl joins the two.
 * Later the controls report back through NotifyParent, which finds the parent from the handle.
 */
#include "platform/win/controls.h"

#include "platform/win/drop_down_list.h"
#include "platform/win/multi_line_text.h"
#include "platform/win/push_button.h"
#include "platform/win/radio_button.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/static_controls.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

struct ControlClass {
  ControlKind kind;
  std::intptr_t (*proc)(Hwnd, const Message&);
  bool passesTaps;
  bool seeThrough;
};

// CreateControl uses the matching row without a check, so a new ControlKind needs a row here as
// well as its case in MakeState.
constexpr ControlClass kClasses[] = {
    {ControlKind::kPushButton, PushButtonProc, false, false},
    {ControlKind::kRadioButton, RadioButtonProc, false, false},
    {ControlKind::kGroupBox, GroupBoxProc, true, true},
    {ControlKind::kStaticText, StaticTextProc, true, false},
    {ControlKind::kStaticPicture, StaticPictureProc, true, false},
    {ControlKind::kMultiLineText, MultiLineTextProc, false, false},
    {ControlKind::kScrollBar, ScrollBarProc, false, false},
    {ControlKind::kDropDownList, DropDownListProc, false, false},
};

// The object made here must be of the type that the kind's procedure asks StateOf for. Kinds
// without a case of their own get a plain ControlState.
std::unique_ptr<ControlState> MakeState(const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlKind::kRadioButton:
      return std::make_unique<RadioState>();
    case ControlKind::kStaticText:
      return std::make_unique<StaticTextState>();
    case ControlKind::kStaticPicture: {
      auto s = std::make_unique<StaticPictureState>();
      s->border = spec.border;
      return s;
    }
    case ControlKind::kMultiLineText: {
      auto s = std::make_unique<MultiLineTextState>();
      s->border = spec.border;
      return s;
    }
    case ControlKind::kScrollBar:
      return std::make_unique<ScrollBarState>();
    case ControlKind::kDropDownList:
      // This takes the full height from the spec, before CreateControl shortens the window,
      // because the difference is the room for the dropped list.
      return MakeDropDownState(spec.rect.Height(), spec.scrollBar);
    default:
      return std::make_unique<ControlState>();
  }
}

}  // namespace

Hwnd CreateControl(Hwnd parent, const ControlSpec& spec) {
  if (!parent) return {};
  const ControlClass* cls = nullptr;
  for (const ControlClass& c : kClasses) {
    if (c.kind == spec.kind) cls = &c;
  }
  Rect rect = spec.rect;
  // A drop-down list given a height of 100 gets a window 20 high, while its state remembers the
  // 100. A height below 20 is kept as it is.
  if (spec.kind == ControlKind::kDropDownList)
    rect.bottom = rect.top + std::min(rect.Height(), kDropDownFieldHeight);
  Hwnd control = CreateWindowWithProc(
      *parent.system, {.title = spec.text, .parent = parent, .rect = rect, .id = spec.id},
      cls->proc, MakeState(spec));
  SetWindowTraits(control, cls->passesTaps, cls->seeThrough, false);
  ShowWindow(control, spec.visible);
  return control;
}

// The message carries both the id and the handle, so a parent can tell controls apart by number or
// ask the sender for its selection.
void NotifyParent(Hwnd control, int code) {
  SendMessage(GetParent(control), Message{.kind = MessageKind::kCommand,
                                          .id = ControlId(control),
                                          .code = code,
                                          .control = control});
}

}  // namespace morvane::win
