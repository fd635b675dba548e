#pragma once

#include <string_view>

#include "platform/win/message.h"

namespace morvane::win {

// The standard controls. Each tells its parent what the player did through kCommand (push
// and radio buttons: kClicked; drop-down lists: kSelectionChange) or kVScroll (scroll bars).
// Changing a control from code never notifies.
enum class ControlKind {
  kPushButton,
  kRadioButton,  // ticks itself; one ticked in each run of neighbouring radio buttons
  kGroupBox,
  kStaticText,
  kStaticPicture,
  kMultiLineText,  // read-only, scrolled by dragging the stylus, no scroll bar
  kScrollBar,      // vertical
  kDropDownList,
};

struct ControlSpec {
  ControlKind kind = ControlKind::kPushButton;
  int id = 0;
  std::u16string_view text{};
  // In the parent's coordinates. A drop-down list's height includes its dropped list.
  Rect rect{};
  bool visible = true;
  bool border = false;     // static pictures and multi-line texts
  bool scrollBar = false;  // a drop-down list whose dropped list has a scroll bar
};

Hwnd CreateControl(Hwnd parent, const ControlSpec& spec);

// Sends kCommand with `code` from a control to its parent.
void NotifyParent(Hwnd control, int code);

}  // namespace morvane::win
