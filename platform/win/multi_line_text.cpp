#include "platform/win/multi_line_text.h"

#include <algorithm>

#include "platform/gfx/text_wrap.h"
#include "platform/win/control_look.h"
#include "platform/win/offer.h"
#include "platform/win/window.h"

namespace morvane::win {
namespace {

constexpr int kInset = 2;

Rect TextBox(Hwnd text) {
  Rect box = ClientRect(text);
  return {box.left + kInset, box.top + kInset, box.right - kInset, box.bottom - kInset};
}

constexpr int kMarkColumn = 10;  // room at the right for the arrows of a text that overflows

std::vector<std::u16string_view> Lines(const gfx::Font& font, const Rect& box,
                                       std::u16string_view text) {
  // A word too long for the box, such as a file's name, is broken rather than cut.
  return gfx::WrapLines(
      text, box.Width(), [&](std::u16string_view t) { return font.TextWidth(t); },
      gfx::LongWords::kBreak);
}

// The text's lines as shown: only whole lines, and a text longer than the box wraps narrower to
// leave a column for the arrows that say more lies above or below.
struct Layout {
  Rect box;
  std::vector<std::u16string_view> lines;
  int shown = 1;  // whole lines the box holds
  bool Overflows() const { return static_cast<int>(lines.size()) > shown; }
};

Layout LayOut(Hwnd text, const gfx::Font& font, std::u16string_view laidOut) {
  Layout l{TextBox(text), {}, 1};
  l.shown = std::max(1, l.box.Height() / font.LineHeight());
  l.lines = Lines(font, l.box, laidOut);
  if (l.Overflows()) {
    l.box.right -= kMarkColumn;
    l.lines = Lines(font, l.box, laidOut);
  }
  return l;
}

// Keeps the scroll position for the current text: a new text starts at its first line.
void Relayout(Hwnd text, MultiLineTextState& s) {
  std::u16string now = WindowText(text);
  if (now == s.laidOut) return;
  s.laidOut = std::move(now);
  s.topLine = 0;
  s.dragging = false;
}

void Paint(Hwnd text, gfx::Surface& surface, MultiLineTextState& s) {
  Relayout(text, s);
  if (s.border) surface.FrameRect(ClientRect(text));
  const gfx::Font* font = DialogFont(text.system->fontFolder);
  if (!font) return;
  Layout l = LayOut(text, *font, s.laidOut);
  gfx::Surface inside = surface.ClippedTo(l.box);
  const int count = static_cast<int>(l.lines.size());
  const int end = std::min(count, s.topLine + l.shown);
  int y = l.box.top;
  for (int i = s.topLine; i < end; ++i) {
    font->DrawLine(inside, {l.box.left, y}, l.lines[i], gfx::kBlack);
    y += font->LineHeight();
  }
  if (!l.Overflows()) return;
  const int left = l.box.right - 2;
  if (s.topLine > 0)
    DrawArrow(surface, {left, l.box.top, left + 14, l.box.top + 14}, true, gfx::kBlack);
  if (end < count)
    DrawArrow(surface, {left, l.box.bottom - 14, left + 14, l.box.bottom}, false, gfx::kBlack);
}

// Shows the text from line `top`, kept so that the box stays full where the text allows.
void ScrollTo(Hwnd text, MultiLineTextState& s, const gfx::Font& font, int top) {
  Layout l = LayOut(text, font, s.laidOut);
  int lineCount = static_cast<int>(l.lines.size());
  top = std::clamp(top, 0, std::max(0, lineCount - l.shown));
  if (top == s.topLine) return;
  s.topLine = top;
  InvalidateRect(text, std::nullopt, true);
}

void Drag(Hwnd text, MultiLineTextState& s, int y) {
  const gfx::Font* font = DialogFont(text.system->fontFolder);
  if (!s.dragging || !font) return;
  ScrollTo(text, s, *font, s.dragTopLine + (s.dragY - y) / font->LineHeight());
}

// A notch of the wheel moves the text by a line.
void Wheel(Hwnd text, MultiLineTextState& s, int notches) {
  const gfx::Font* font = DialogFont(text.system->fontFolder);
  if (!font || s.dragging) return;
  Relayout(text, s);
  ScrollTo(text, s, *font, s.topLine + notches);
}

// The text says itself; one longer than its box takes the focus too, so that the keys can
// scroll it as the stylus does.
void OfferText(Hwnd text, MultiLineTextState& s, Offer& offer) {
  offer.words = WindowText(text);
  const gfx::Font* font = DialogFont(text.system->fontFolder);
  if (!font) return;
  Relayout(text, s);
  if (LayOut(text, *font, s.laidOut).Overflows())
    offer.targets.push_back(
        {.rect = ClientRect(text), .label = s.laidOut, .kind = Target::Kind::kScrollText});
}

}  // namespace

std::intptr_t MultiLineTextProc(Hwnd text, const Message& message) {
  MultiLineTextState* s = StateOf<MultiLineTextState>(text);
  if (!s) return DefaultProc(text, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      Paint(text, *message.surface, *s);
      return 0;
    case MessageKind::kTap:
      Relayout(text, *s);
      s->dragging = true;
      s->dragY = message.point.y;
      s->dragTopLine = s->topLine;
      SetCapture(text);
      return 0;
    case MessageKind::kStylusMove:
      Drag(text, *s, message.point.y);
      return 0;
    case MessageKind::kStylusUp:
      s->dragging = false;
      return 0;
    case MessageKind::kWheel:
      Wheel(text, *s, message.position);
      return 1;
    case MessageKind::kOffer:
      OfferText(text, *s, OfferOf(message));
      return 0;
    default:
      return DefaultProc(text, message);
  }
}

}  // namespace morvane::win
