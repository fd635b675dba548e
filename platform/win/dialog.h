#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/win/dialog_template.h"
#include "platform/win/message.h"

namespace morvane::win {

constexpr int kCaptionHeight = 16;

// The size in pixels of one dialog unit across (x) and down (y), times 4 and 8: the dialog
// font's average character width and its line height.
struct DialogBaseUnits {
  int x = 6;
  int y = 13;
};
DialogBaseUnits BaseUnitsOf(const std::filesystem::path& fonts, const DialogTemplate& dialog);
// A rectangle in dialog units to pixels.
Rect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// Builds a modeless dialog from a template as a hidden child of `parent` at (0,0): a frame,
// the caption bar with the template's caption and a close box, and the controls in template
// order. `proc` then receives kInitDialog with `createValue`, and every other message of the
// dialog; it answers non-zero for what it handled. What it leaves gets the default handling:
// a tap on the close box sends kClose, and kClose destroys the dialog.
Hwnd CreateDialogFromTemplate(Hwnd parent, const DialogTemplate& dialog, WindowProc proc,
                              std::intptr_t createValue);

// A hidden dialog window of `rect` (the parent's coordinates) with a frame, a caption bar and a
// close box, answered by `proc` as above; its controls are the caller's to add.
Hwnd CreateDialogWindow(Hwnd parent, const Rect& rect, std::u16string_view caption,
                        WindowProc proc);

// The close box, in the dialog's coordinates.
Rect CloseBoxRect(Hwnd dialog);

}  // namespace morvane::win
