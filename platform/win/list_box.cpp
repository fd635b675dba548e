/*
 * Draws a framed column of text lines, keeps which one is picked and which one is at the top, and
 * scrolls between them. Messages come in through ListBoxProc, which finds the state held by the
 * window and hands it to painting, picking or scrolling. Scroll bar requests, wheel turns and
 * selections out of view meet in ScrollTo, which keeps the top index in range and the bar in step.
 * A tap reports to the owner, while a selection made by the program is silent.
 */
#include "platform/win/list_box.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gfx/text.h"
#include "platform/win/control_look.h"
#include "platform/win/controls.h"
#include "platform/win/offer.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/window.h"

namespace morvane::win {
namespace {

constexpr int kScrollBarWidth = 13;

// The 2 is the frame's top and bottom line, and a row that fits only partly is not counted: a
// height of 75 with 14-pixel rows gives 73 / 14 = 5. At least 1, so that a page step still moves.
int VisibleRows(Hwnd list) {
  return std::max(1, (ClientRect(list).Height() - 2) / ListBoxItemHeight(list.system->fontFolder));
}

int MaxTop(Hwnd list, const ListBoxState& s) {
  return std::max(0, static_cast<int>(s.items.size()) - VisibleRows(list));
}

void ScrollTo(Hwnd list, ListBoxState& s, int top) {
  top = std::clamp(top, 0, MaxTop(list, s));
  if (top != s.top) {
    s.top = top;
    InvalidateRect(list, std::nullopt, true);
  }
  // Set even when the top stayed put, so that the bar gets the clamped position and not the one
  // asked for.
  SetScrollPos(s.scrollBar, s.top);
}

// The line of the row'th item shown, clear of the frame and the scroll bar.
Rect ItemLine(Hwnd list, const ListBoxState& s, int row) {
  const int right =
      ClientRect(list).right - 1 - (IsWindowVisible(s.scrollBar) ? kScrollBarWidth : 0);
  const int h = ListBoxItemHeight(list.system->fontFolder);
  return {1, 1 + row * h, right, 1 + (row + 1) * h};
}

// The rows shown with an item on them.
int ShownItems(Hwnd list, const ListBoxState& s) {
  return std::clamp(static_cast<int>(s.items.size()) - s.top, 0, VisibleRows(list));
}

// The current choice is the one the focus starts on; with none, the first item shown.
void OfferItems(Hwnd list, const ListBoxState& s, Offer& offer) {
  for (int row = 0; row < ShownItems(list, s); ++row)
    offer.targets.push_back({.rect = ItemLine(list, s, row),
                             .label = s.items[s.top + row].text,
                             .chosen = s.selected < 0 ? row == 0 : s.top + row == s.selected});
}

void Paint(Hwnd list, gfx::Surface& surface, const ListBoxState& s) {
  surface.FrameRect(ClientRect(list));
  for (int row = 0; row < ShownItems(list, s); ++row) {
    const int i = s.top + row;
    const Rect line = ItemLine(list, s, row);
    bool picked = i == s.selected;
    if (picked) surface.FillRect(line, kHighlightColor);
    const Rect label{line.left + 2, line.top, line.right, line.bottom};
    // An item too long for the line ends in an ellipsis, clear of the scroll bar.
    const gfx::Font* font = DialogFont(list.system->fontFolder);
    DrawLabel(surface, font, label,
              font ? gfx::FitToWidth(*font, s.items[i].text, label.Width()) : s.items[i].text,
              Align::kLeft, picked ? gfx::kWhite : gfx::kBlack);
  }
}

// Steps may ask for a top beyond either end, since ScrollTo clamps it. A page is the full number
// of rows, so with 5 rows the top goes from 0 to 5 and no line is repeated.
void Scroll(Hwnd list, ListBoxState& s, int request, int position) {
  int page = VisibleRows(list);
  switch (request) {
    case kLineUp:
      ScrollTo(list, s, s.top - 1);
      break;
    case kLineDown:
      ScrollTo(list, s, s.top + 1);
      break;
    case kPageUp:
      ScrollTo(list, s, s.top - page);
      break;
    case kPageDown:
      ScrollTo(list, s, s.top + page);
      break;
    case kThumbTrack:
    case kThumbPosition:
      ScrollTo(list, s, position);
      break;
    default:
      break;
  }
}

void Pick(Hwnd list, ListBoxState& s, Point p, bool twice) {
  // The inverse of ItemLine: with 14-pixel rows, y = 30 is row 29 / 14 = 2, which is item 5 when
  // the top is 3.
  int row = (p.y - 1) / ListBoxItemHeight(list.system->fontFolder);
  int i = s.top + row;
  // Division truncates towards zero, so y = 0, the frame's line, would count as row 0 without the
  // first test. The second drops taps below the last item.
  if (p.y < 1 || i >= static_cast<int>(s.items.size())) return;
  SelectListBoxItem(list, i);
  // Copied before anything is sent: the owner may destroy the list while handling the first
  // notification, and the state goes with it.
  Hwnd owner = s.owner;
  auto notify = [&](int code) {
    SendMessage(
        owner,
        Message{
            .kind = MessageKind::kCommand, .id = ControlId(list), .code = code, .control = list});
  };
  notify(kSelectionChange);
  if (twice) notify(kDoubleClicked);
}

}  // namespace

int ListBoxItemHeight(const std::filesystem::path& fonts) {
  const gfx::Font* font = DialogFont(fonts);
  return std::max(14, font ? font->LineHeight() + 2 : 0);
}

Hwnd CreateListBox(Hwnd parent, int id, const Rect& rect, Hwnd owner, bool withScrollBar) {
  auto state = std::make_unique<ListBoxState>();
  state->owner = owner;
  // Taken before the move, which leaves `state` empty. It points into what the window then owns,
  // so it is used again only once `list` is known to exist.
  ListBoxState* s = state.get();
  Hwnd list = CreateWindowWithProc(*parent.system, {.parent = parent, .rect = rect, .id = id},
                                   ListBoxProc, std::move(state));
  if (!list) return {};
  if (withScrollBar) {
    s->scrollBar = CreateControl(
        list, {.kind = ControlKind::kScrollBar,
               .rect = {rect.Width() - kScrollBarWidth, 0, rect.Width(), rect.Height()}});
  }
  return list;
}

void SetListBoxItems(Hwnd list, std::vector<ListItem> items) {
  ListBoxState* s = StateOf<ListBoxState>(list);
  if (!s) return;
  s->items = std::move(items);
  s->selected = -1;
  s->top = 0;
  SetScrollRange(s->scrollBar, 0, std::max(0, static_cast<int>(s->items.size()) - 1),
                 VisibleRows(list));
  SetScrollPos(s->scrollBar, 0);
  // The scroll bar shows only while some items lie out of sight.
  ShowWindow(s->scrollBar, static_cast<int>(s->items.size()) > VisibleRows(list));
  InvalidateRect(list, std::nullopt, true);
}

void SelectListBoxItem(Hwnd list, int index) {
  ListBoxState* s = StateOf<ListBoxState>(list);
  if (!s) return;
  if (index < 0 || index >= static_cast<int>(s->items.size())) index = -1;
  if (index != s->selected) {
    s->selected = index;
    InvalidateRect(list, std::nullopt, true);
  }
  if (index < 0) return;
  // Scrolls no further than needed: with 5 rows, item 9 below the view gives top 5 and becomes the
  // last row. An unchanged selection gets here too, so one scrolled out of sight comes back.
  if (index < s->top) ScrollTo(list, *s, index);
  if (index >= s->top + VisibleRows(list)) ScrollTo(list, *s, index - VisibleRows(list) + 1);
}

int ListBoxSelection(Hwnd list) {
  const ListBoxState* s = StateOf<ListBoxState>(list);
  return s ? s->selected : -1;
}

std::intptr_t ListBoxProc(Hwnd list, const Message& message) {
  ListBoxState* s = StateOf<ListBoxState>(list);
  if (!s) return DefaultProc(list, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      Paint(list, *message.surface, *s);
      return 0;
    case MessageKind::kTap:
    case MessageKind::kDoubleClick:
      Pick(list, *s, message.point, message.kind == MessageKind::kDoubleClick);
      return 0;
    case MessageKind::kVScroll:
      Scroll(list, *s, message.code, message.position);
      return 0;
    case MessageKind::kOffer:
      OfferItems(list, *s, OfferOf(message));
      return 0;
    case MessageKind::kWheel:
      for (int i = 0; i < std::abs(message.position); ++i) {
        Scroll(list, *s, message.position < 0 ? kLineUp : kLineDown, 0);
      }
      // Not zero even when the list is already at its end, which stops DeliverWheel here and keeps
      // the parents from scrolling instead.
      return 1;
    default:
      return DefaultProc(list, message);
  }
}

}  // namespace morvane::win
