#pragma once

#include "platform/win/message.h"
#include "platform/win/window_system.h"

namespace morvane::win {

struct ScrollBarState : ControlState {
  int min = 0;
  int max = 100;
  int page = 0;
  int pos = 0;
  // While the thumb is dragged: where it is shown and where in it the stylus holds it.
  bool dragging = false;
  int dragPos = 0;
  int grab = 0;
};

// A vertical scroll bar. It tells its parent what was tapped through kVScroll: the arrows
// kLineUp and kLineDown, the trough above and below the thumb kPageUp and kPageDown, and a
// dragged thumb kThumbTrack at every new position and kThumbPosition where it is let go.
// It never moves itself: the parent sets the position.
std::intptr_t ScrollBarProc(Hwnd bar, const Message& message);

// Sets the range and the page, keeping the position within them, and redraws.
void SetScrollRange(Hwnd bar, int min, int max, int page);
// Sets the position, kept within min and max − page + 1 (max when there is no page).
void SetScrollPos(Hwnd bar, int pos);
int ScrollPos(Hwnd bar);

}  // namespace morvane::win
