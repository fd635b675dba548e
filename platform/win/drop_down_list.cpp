/*
 * Runs a drop-down list as two windows: a closed field that owns the items and the selection, and
 * a list box that exists only while dropped. A tap makes Drop build the list box from the field's
 * items; its kCommand comes back to the field, where Picked takes over the choice, folds the list
 * and tells the parent. The open list is also recorded in the window system, which gets a callback
 * for folding it. The functions at the end work on the field's state by handle and do nothing to a
 * window that has none.
 */
#include "platform/win/drop_down_list.h"

#include <algorithm>

#include "platform/win/control_look.h"
#include "platform/win/controls.h"
#include "platform/win/offer.h"
#include "platform/win/window.h"

namespace morvane::win {
namespace {

constexpr int kButtonWidth = 15;

// Guards the indexing of items: −1 fails, and so does every position of an empty list.
bool Valid(const DropDownState& s, int position) {
  return position >= 0 && position < static_cast<int>(s.items.size());
}

void Fold(Hwnd list) {
  DropDownState* s = StateOf<DropDownState>(list);
  if (!s || !s->dropped) return;
  Hwnd dropped = s->dropped;
  // Cleared before the window is destroyed, so a nested call to Fold finds nothing open and
  // returns.
  s->dropped = {};
  DestroyWindow(dropped);
}

void Drop(Hwnd list, DropDownState& s) {
  WindowSystem& system = *list.system;
  Hwnd main = MainWindow(system);
  Rect field = ScreenRect(list);
  // An empty list still opens, one row high.
  int rows = std::max<int>(1, static_cast<int>(s.items.size()));
  // At least one row fits, however small the given height. With 13-pixel rows, a given height of
  // 100 and a field of 20, room is 80; ten items need 132, so the list is 80 high.
  int room = std::max(ListBoxItemHeight(system.fontFolder) + 2, s.givenHeight - field.Height());
  int needed = rows * ListBoxItemHeight(system.fontFolder) + 2;
  int height = std::min(room, needed);
  Rect below{field.left, field.bottom, field.right, field.bottom + height};
  // A list that would leave the screen opens above its field.
  if (below.bottom > gfx::kScreenHeight) below = below.Offset(0, field.top - below.bottom);
  Hwnd dropped = CreateListBox(main, ControlId(list), below, list, s.scrollBar);
  if (!dropped) return;
  SetWindowTraits(dropped, false, false, true);
  SetListBoxItems(dropped, s.items);
  SelectListBoxItem(dropped, s.selected);
  ShowWindow(dropped, true);
  s.dropped = dropped;
  system.popup = dropped.id;
  // Holds the handle rather than the state, so Fold looks the state up afresh and returns if it is
  // gone or already folded.
  system.dismissPopup = [list] { Fold(list); };
}

void PaintField(Hwnd list, gfx::Surface& surface, const DropDownState& s) {
  Rect box = ClientRect(list);
  surface.FrameRect(box);
  Rect button{box.right - kButtonWidth, box.top, box.right, box.bottom};
  DrawButtonFace(surface, button);
  DrawArrow(surface, button, false, IsWindowEnabled(list) ? gfx::kBlack : kDisabledTextColor);
  if (Valid(s, s.selected)) {
    DrawLabel(surface, DialogFont(list.system->fontFolder),
              {box.left + 3, box.top, button.left - 1, box.bottom}, s.items[s.selected].text,
              Align::kLeft, IsWindowEnabled(list) ? gfx::kBlack : kDisabledTextColor);
  }
}

void Picked(Hwnd list, DropDownState& s, const Message& message) {
  if (message.code != kSelectionChange) return;
  // Read before Fold, which destroys the list box that holds the position.
  int position = ListBoxSelection(message.control);
  Fold(list);
  if (!Valid(s, position)) return;
  s.selected = position;
  InvalidateRect(list, std::nullopt, true);
  // Comes last, so a parent that asks for the selection while handling this gets the new one.
  NotifyParent(list, kSelectionChange);
}

}  // namespace

std::unique_ptr<ControlState> MakeDropDownState(int givenHeight, bool scrollBar) {
  auto s = std::make_unique<DropDownState>();
  s->givenHeight = givenHeight;
  s->scrollBar = scrollBar;
  return s;
}

std::intptr_t DropDownListProc(Hwnd list, const Message& message) {
  DropDownState* s = StateOf<DropDownState>(list);
  if (!s) return DefaultProc(list, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      PaintField(list, *message.surface, *s);
      return 0;
    case MessageKind::kTap:
    // A quick second tap toggles the list too.
    case MessageKind::kDoubleClick:
      if (s->dropped) {
        Fold(list);
      } else {
        Drop(list, *s);
      }
      return 0;
    case MessageKind::kCommand:
      if (message.control == s->dropped) Picked(list, *s, message);
      return 0;
    case MessageKind::kDestroy:
      // The list box is created under the main window, not under this field, so it is folded
      // explicitly here.
      Fold(list);
      return 0;
    case MessageKind::kOffer: {
      // Named by its text ("Planned by: nothing chosen, list"), if it has one.
      const std::u16string name = WindowText(list);
      OfferOf(message).targets.push_back(
          {ClientRect(list),
           (name.empty() ? u"" : name + u": ") +
               (Valid(*s, s->selected) ? s->items[s->selected].text : u"nothing chosen") +
               u", list"});
      return 0;
    }
    default:
      return DefaultProc(list, message);
  }
}

int AddListItem(Hwnd list, std::u16string_view text) {
  DropDownState* s = StateOf<DropDownState>(list);
  if (!s) return -1;
  s->items.push_back({std::u16string(text), 0});
  return static_cast<int>(s->items.size()) - 1;
}

std::intptr_t ListItemData(Hwnd list, int position) {
  const DropDownState* s = StateOf<DropDownState>(list);
  return s && Valid(*s, position) ? s->items[position].data : -1;
}

void SetListItemData(Hwnd list, int position, std::intptr_t data) {
  DropDownState* s = StateOf<DropDownState>(list);
  if (s && Valid(*s, position)) s->items[position].data = data;
}

void SelectListItem(Hwnd list, int position) {
  DropDownState* s = StateOf<DropDownState>(list);
  if (!s) return;
  // Every position without an item becomes −1, so clearing an already empty selection repaints
  // nothing.
  int selected = Valid(*s, position) ? position : -1;
  if (selected == s->selected) return;
  s->selected = selected;
  InvalidateRect(list, std::nullopt, true);
}

int SelectedListItem(Hwnd list) {
  const DropDownState* s = StateOf<DropDownState>(list);
  return s ? s->selected : -1;
}

int ListItemCount(Hwnd list) {
  const DropDownState* s = StateOf<DropDownState>(list);
  return s ? static_cast<int>(s->items.size()) : 0;
}

void ClearList(Hwnd list) {
  DropDownState* s = StateOf<DropDownState>(list);
  if (!s) return;
  // Folded first, so no open list goes on offering items that are gone.
  Fold(list);
  s->items.clear();
  SelectListItem(list, -1);
}

}  // namespace morvane::win
