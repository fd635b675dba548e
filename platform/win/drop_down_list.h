#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/win/list_box.h"
#include "platform/win/message.h"
#include "platform/win/window_system.h"

namespace morvane::win {

struct DropDownState : ControlState {
  std::vector<ListItem> items;
  int selected = -1;
  int givenHeight = 0;  // the field and the dropped list together
  bool scrollBar = false;
  Hwnd dropped;  // the dropped list while it is open
};

// The height of the closed field; the control's window is this high, and its list drops
// down over whatever lies below, within the height it was given.
constexpr int kDropDownFieldHeight = 20;

// A tap on the field drops the list (or folds it away again); a tap on an item selects it,
// folds the list away and sends kSelectionChange to the parent, even when the item was
// already selected. A tap anywhere else only folds the list away. What the list covered
// repaints when it goes.
std::intptr_t DropDownListProc(Hwnd list, const Message& message);
std::unique_ptr<ControlState> MakeDropDownState(int givenHeight, bool scrollBar);

// Appends an item (items stay in the order they are added) and answers its position, or −1
// when `list` is not a drop-down list.
int AddListItem(Hwnd list, std::u16string_view text);
// The item's data; −1 for position −1 or any position without an item.
std::intptr_t ListItemData(Hwnd list, int position);
void SetListItemData(Hwnd list, int position, std::intptr_t data);
// Selects the item at `position`, or nothing for −1 or a position without an item. Sends no
// notification.
void SelectListItem(Hwnd list, int position);
// The selected position, or −1.
int SelectedListItem(Hwnd list);
int ListItemCount(Hwnd list);
// Removes every item; nothing is selected afterwards.
void ClearList(Hwnd list);

}  // namespace morvane::win
