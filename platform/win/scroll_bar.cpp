/*
 * Runs a vertical scroll bar whose layout is worked out afresh from the client box and the state
 * for each paint, press and drag, so no geometry is stored. Input passes through ScrollBarProc to
 * a press, drag or release step, which reports a request to the parent by a direct SendMessage.
 * The parent answers by calling SetScrollPos, which redraws. While the thumb is held, dragPos is
 * drawn in place of pos.
 */
#include "platform/win/scroll_bar.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win/control_look.h"
#include "platform/win/offer.h"
#include "platform/win/window.h"

namespace morvane::win {
namespace {

constexpr int kMinThumb = 8;

// The last position, chosen so that the final page ends on max: 0 to 100 with a page of 25 stops
// at 76. A page longer than the range gives min, so the result is never below min, as the
// std::clamp calls below require.
int MaxPos(const ScrollBarState& s) {
  return std::max(s.min, s.page > 0 ? s.max - s.page + 1 : s.max);
}

// Where the parts of the bar lie: the arrows are squares at both ends, the thumb slides in
// the trough between them.
struct Layout {
  Rect up, down;
  int troughTop = 0, troughBottom = 0;
  int thumbLength = 0;
  int ThumbTravel() const { return std::max(0, troughBottom - troughTop - thumbLength); }
};

Layout LayoutOf(const Rect& box, const ScrollBarState& s) {
  Layout l;
  int arrow = std::min(box.Width(), box.Height() / 2);
  l.up = {0, 0, box.Width(), arrow};
  l.down = {0, box.Height() - arrow, box.Width(), box.Height()};
  l.troughTop = arrow;
  l.troughBottom = box.Height() - arrow;
  int trough = l.troughBottom - l.troughTop;
  long long span = static_cast<long long>(s.max) - s.min + 1;
  // The thumb gets the page's share of the trough: a 12 by 100 box has arrows of 12 and a trough
  // of 76, so page 25 of span 101 gives 76 * 25 / 101 = 18.
  l.thumbLength = s.page > 0 && span > 0
                      ? static_cast<int>(trough * std::min<long long>(s.page, span) / span)
                      : arrow;
  // The trough's length wins over kMinThumb, so in a very short bar the thumb fills the trough and
  // cannot travel.
  l.thumbLength = std::min(trough, std::max(kMinThumb, l.thumbLength));
  return l;
}

int ThumbTop(const Layout& l, const ScrollBarState& s, int pos) {
  long long steps = static_cast<long long>(MaxPos(s)) - s.min;
  if (steps <= 0) return l.troughTop;
  return l.troughTop +
         static_cast<int>(l.ThumbTravel() * (static_cast<long long>(pos) - s.min) / steps);
}

// Inverts ThumbTop, rounding to the nearest position. With a travel of 58 and 76 steps, position
// 38 lies 29 below the trough's top, and 29 maps back to (76 * 29 + 29) / 58 = 38.
int PosAtThumbTop(const Layout& l, const ScrollBarState& s, int top) {
  int travel = l.ThumbTravel();
  if (travel == 0) return s.min;
  long long steps = static_cast<long long>(MaxPos(s)) - s.min;
  int offset = std::clamp(top - l.troughTop, 0, travel);
  return s.min + static_cast<int>((steps * offset + travel / 2) / travel);
}

void Send(Hwnd bar, int request, int position) {
  SendMessage(GetParent(bar), Message{.kind = MessageKind::kVScroll,
                                      .id = ControlId(bar),
                                      .code = request,
                                      .position = position,
                                      .control = bar});
}

void Paint(Hwnd bar, gfx::Surface& surface, const ScrollBarState& s) {
  Rect box = ClientRect(bar);
  Layout l = LayoutOf(box, s);
  surface.FrameRect(box, gfx::kBlack, kFaceColor);
  DrawButtonFace(surface, l.up);
  DrawButtonFace(surface, l.down);
  DrawArrow(surface, l.up, true, gfx::kBlack);
  DrawArrow(surface, l.down, false, gfx::kBlack);
  int top = ThumbTop(l, s, s.dragging ? s.dragPos : s.pos);
  DrawButtonFace(surface, {0, top, box.Width(), top + l.thumbLength});
}

void Press(Hwnd bar, ScrollBarState& s, Point p) {
  Layout l = LayoutOf(ClientRect(bar), s);
  int top = ThumbTop(l, s, s.pos);
  if (l.up.Contains(p)) {
    Send(bar, kLineUp, 0);
  } else if (l.down.Contains(p)) {
    Send(bar, kLineDown, 0);
  } else if (p.y < top) {
    Send(bar, kPageUp, 0);
  } else if (p.y >= top + l.thumbLength) {
    Send(bar, kPageDown, 0);
  } else {
    s.dragging = true;
    s.dragPos = s.pos;
    // Drag subtracts this distance again, so the thumb does not jump to put its top under the
    // stylus.
    s.grab = p.y - top;
    SetCapture(bar);
  }
}

void Drag(Hwnd bar, ScrollBarState& s, Point p) {
  if (!s.dragging) return;
  int pos = PosAtThumbTop(LayoutOf(ClientRect(bar), s), s, p.y - s.grab);
  if (pos == s.dragPos) return;
  s.dragPos = pos;
  InvalidateRect(bar, std::nullopt, false);
  Send(bar, kThumbTrack, pos);
}

void Release(Hwnd bar, ScrollBarState& s) {
  if (!s.dragging) return;
  s.dragging = false;
  InvalidateRect(bar, std::nullopt, false);
  // Sent last, with dragging already cleared: the parent's handler can set pos and have it drawn,
  // and `s` is not used after a call that may destroy the bar.
  Send(bar, kThumbPosition, s.dragPos);
}

}  // namespace

std::intptr_t ScrollBarProc(Hwnd bar, const Message& message) {
  ScrollBarState* s = StateOf<ScrollBarState>(bar);
  if (!s) return DefaultProc(bar, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      Paint(bar, *message.surface, *s);
      return 0;
    case MessageKind::kTap:
    case MessageKind::kDoubleClick:
      Press(bar, *s, message.point);
      return 0;
    case MessageKind::kStylusMove:
      Drag(bar, *s, message.point);
      return 0;
    case MessageKind::kStylusUp:
      Release(bar, *s);
      return 0;
    case MessageKind::kOffer:
      if (MaxPos(*s) > s->min) {
        const Layout l = LayoutOf(ClientRect(bar), *s);
        OfferOf(message).targets.push_back({l.up, u"Scroll up"});
        OfferOf(message).targets.push_back({l.down, u"Scroll down"});
      }
      return 0;
    case MessageKind::kWheel:
      // Each notch is a tap on an arrow.
      for (int i = 0; i < std::abs(message.position); ++i) {
        Send(bar, message.position < 0 ? kLineUp : kLineDown, 0);
      }
      return 1;
    default:
      return DefaultProc(bar, message);
  }
}

void SetScrollRange(Hwnd bar, int min, int max, int page) {
  ScrollBarState* s = StateOf<ScrollBarState>(bar);
  if (!s) return;
  s->min = min;
  s->max = std::max(min, max);
  s->page = std::max(0, page);
  // Needs the new min, max and page in place, since MaxPos reads them.
  s->pos = std::clamp(s->pos, s->min, MaxPos(*s));
  InvalidateRect(bar, std::nullopt, false);
}

void SetScrollPos(Hwnd bar, int pos) {
  ScrollBarState* s = StateOf<ScrollBarState>(bar);
  if (!s) return;
  s->pos = std::clamp(pos, s->min, MaxPos(*s));
  InvalidateRect(bar, std::nullopt, false);
}

int ScrollPos(Hwnd bar) {
  const ScrollBarState* s = StateOf<ScrollBarState>(bar);
  return s ? s->pos : 0;
}

}  // namespace morvane::win
