#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win/message.h"

namespace morvane::ui {

// One line of the Settings page: what it shows ("Speech: Off") and what a tap on it does (the
// setting's next value).
struct SettingRow {
  std::function<std::u16string()> label;
  std::function<void()> step;
};

// Opens the Settings page over the whole screen of `main`'s window system, drawn by the window
// system as the file dialogs are: a button for each row, which steps it at once, the keys and
// pad buttons (a desktop window's own too, `inWindow`), and Close. Escape (the pad's B), the close
// box and Close close it, and the whole screen repaints. It is a modal step of the message loop,
// whose input is recorded as any other: a tap on a row means the same in every replay. Nothing
// while another modal step is open.
void OpenSettingsPage(win::Hwnd main, std::vector<SettingRow> rows, bool inWindow);

// Whether the Settings page is open, and closing it as its Close button does.
bool SettingsPageOpen(const win::WindowSystem& system);
void CloseSettingsPage(win::WindowSystem& system);

// Control ids inside the page, for scripts' `control` lines: the rows from the first, then
// Close.
constexpr int kSettingsFirstRow = 200;
constexpr int kSettingsClose = 2;

}  // namespace morvane::ui
