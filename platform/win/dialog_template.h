#pragma once

#include <span>

#include "platform/win/controls.h"

namespace morvane::win {

// One control of a dialog template; position and size in dialog units.
struct DialogItem {
  int id = 0;
  ControlKind kind = ControlKind::kStaticText;
  const char16_t* text = u"";
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  bool visible = true;
  bool border = false;
};

// A dialog compiled into the program: a child dialog with a caption bar and a close box.
// Its size is that of the area below the caption, in dialog units; the dialog font gives the
// units their size in pixels.
struct DialogTemplate {
  int cx = 0;
  int cy = 0;
  const char16_t* caption = u"";
  const char* fontFace = "Tahoma";
  int fontPoints = 8;
  std::span<const DialogItem> items;
};

}  // namespace morvane::win
