#pragma once

#include <string>

#include "platform/win/message.h"
#include "platform/win/window_system.h"

namespace morvane::win {

struct MultiLineTextState : ControlState {
  bool border = false;
  int topLine = 0;
  std::u16string laidOut;  // the text the scroll position belongs to
  // While the stylus drags the text: where it went down and the first line then.
  bool dragging = false;
  int dragY = 0;
  int dragTopLine = 0;
};

// Read-only text wrapped at word breaks and at line ends (CR LF), shown from its first line
// whenever the text changes. Dragging the stylus up or down scrolls it by whole lines. Only
// whole lines show, and a text longer than the box shows arrows where more lies above or below.
std::intptr_t MultiLineTextProc(Hwnd text, const Message& message);

}  // namespace morvane::win
