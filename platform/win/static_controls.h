#pragma once

#include <optional>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/win/message.h"
#include "platform/win/window_system.h"

namespace morvane::win {

// Static text, static picture and group box: they show something and let taps through.

struct StaticTextState : ControlState {
  const gfx::Font* font = nullptr;  // none: the controls' font
};

struct StaticPictureState : ControlState {
  std::optional<gfx::Bitmap> picture;
  bool border = false;
};

// Left-aligned text, wrapped at word breaks.
std::intptr_t StaticTextProc(Hwnd text, const Message& message);
// A bitmap at its own size from the top-left corner (inside the border, if any), cut to the
// control; white where there is none.
std::intptr_t StaticPictureProc(Hwnd picture, const Message& message);
// A frame with its label set into the top line; draws nothing inside.
std::intptr_t GroupBoxProc(Hwnd group, const Message& message);

// Sets the font of a static text (and redraws it); a font that cannot be made leaves the
// text without glyphs.
void SetControlFont(Hwnd text, const gfx::FontSpec& spec);
// Shows a copy of `picture` and sizes the control to it (and its border), or shows nothing
// when it is null.
void SetPicture(Hwnd control, const gfx::Bitmap* picture);

}  // namespace morvane::win
