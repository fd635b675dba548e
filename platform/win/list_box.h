#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/message.h"
#include "platform/win/window_system.h"

namespace morvane::win {

struct ListItem {
  std::u16string text;
  std::intptr_t data = 0;
};

struct ListBoxState : ControlState {
  std::vector<ListItem> items;
  int selected = -1;
  int top = 0;  // the first item shown
  Hwnd owner;   // told of picks
  Hwnd scrollBar;
};

// Notification of a list box: an item was double-tapped (after the pick it also sends).
constexpr int kDoubleClicked = 2;

// A framed list of items, one line each, with an optional scroll bar on its right. A tap on
// an item selects it and sends kCommand kSelectionChange to the owner.
Hwnd CreateListBox(Hwnd parent, int id, const Rect& rect, Hwnd owner, bool withScrollBar);
// The height of one item's line, in the controls' font from the font folder `fonts`.
int ListBoxItemHeight(const std::filesystem::path& fonts);
void SetListBoxItems(Hwnd list, std::vector<ListItem> items);
// Selects an item (none for −1), scrolling it into view, without notifying.
void SelectListBoxItem(Hwnd list, int index);
int ListBoxSelection(Hwnd list);

std::intptr_t ListBoxProc(Hwnd list, const Message& message);

}  // namespace morvane::win
