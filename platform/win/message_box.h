#pragma once

#include <functional>
#include <string_view>

#include "platform/win/message.h"

namespace morvane::win {

// The answer of a message box: true for its first button (OK, or the action it names), false
// for Cancel, Escape, the close box, or input that ended first.
using MessageBoxAnswer = std::function<void(bool)>;

// Opens a small modal box in the middle of the screen: a caption, a wrapped text and one or
// two buttons. Like a file dialog it is a modal step of the one message loop: this returns
// at once and `answered` gets the answer once the player gives it. Enter answers the first
// button, Escape the second (or the only one). What lies under the box is painted up to date
// first, and repaints when it goes. The session's journal records the answer as the key
// that gives it.
void ShowMessageBox(Hwnd owner, std::u16string_view caption, std::u16string_view text,
                    std::u16string_view okLabel, std::u16string_view cancelLabel,
                    MessageBoxAnswer answered);

// The same with one OK button, for a notice.
void ShowNotice(Hwnd owner, std::u16string_view caption, std::u16string_view text,
                MessageBoxAnswer answered = {});

// Control ids inside a message box, for scripts' `control` lines.
constexpr int kMessageBoxOk = 1;
constexpr int kMessageBoxCancel = 2;
constexpr int kMessageBoxText = 100;

}  // namespace morvane::win
