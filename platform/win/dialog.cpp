/*
 * Builds dialogs as child windows and gives them a frame, a caption bar and a close box.
 * CreateDialogFromTemplate measures the font, converts dialog units to pixels, makes the window,
 * adds the controls and then sends kInitDialog. Messages to the finished window go through
 * DialogFrameProc, which wraps the caller's procedure with the painting and closing that dialogs
 * share.
 */
#include "platform/win/dialog.h"

#include "platform/win/control_look.h"
#include "platform/win/offer.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

constexpr gfx::Color kCaptionColor = kHighlightColor;
constexpr std::u16string_view kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Rounds to the nearest whole number for values of zero or more, with halves going up: 5 units at
// a base of 6 are (5 * 6 + 2) / 4 = 8 pixels, from 7.5.
int MulDiv(int value, int times, int by) {
  return (value * times + by / 2) / by;
}

void PaintFrame(Hwnd dialog, gfx::Surface& s) {
  Rect box = ClientRect(dialog);
  s.FrameRect(box, gfx::kBlack, gfx::kWhite);
  Rect caption{1, 1, box.right - 1, 1 + kCaptionHeight};
  s.FillRect(caption, kCaptionColor);
  Rect close = CloseBoxRect(dialog);
  DrawLabel(s,
            gfx::SharedFont(dialog.system->fontFolder, {.face = "Tahoma",
                                                        .height = gfx::FontHeightForPoints(8, 96),
                                                        .weight = gfx::kBoldWeight}),
            {caption.left + 3, caption.top, close.left - 2, caption.bottom}, WindowText(dialog),
            Align::kLeft, gfx::kWhite);
  s.FrameRect(close, gfx::kWhite, kCaptionColor);
  // A cross in the close box.
  for (int i = 3; i < close.Width() - 3; ++i) {
    s.FillRect({close.left + i, close.top + i, close.left + i + 1, close.top + i + 1}, gfx::kWhite);
    s.FillRect({close.right - 1 - i, close.top + i, close.right - i, close.top + i + 1},
               gfx::kWhite);
  }
}

// The frame is painted before the caller's procedure runs, so whatever that draws lies on top. A
// non-zero answer ends the handling here, and with it the close box and the default treatment.
std::intptr_t DialogFrameProc(const WindowProc& proc, Hwnd dialog, const Message& message) {
  if (message.kind == MessageKind::kPaint) PaintFrame(dialog, *message.surface);
  if (std::intptr_t handled = proc ? proc(dialog, message) : 0) return handled;
  // A dialog that says nothing of its own says its caption.
  if (message.kind == MessageKind::kOffer && OfferOf(message).words.empty())
    OfferOf(message).words = WindowText(dialog);
  // The tap becomes a kClose message of its own, sent to the dialog from the start, so the
  // caller's procedure can answer it, for instance by cancelling, before the default destroys the
  // window.
  if (message.kind == MessageKind::kTap && CloseBoxRect(dialog).Contains(message.point))
    SendMessage(dialog, Message{.kind = MessageKind::kClose});
  return DefaultProc(dialog, message);
}

}  // namespace

DialogBaseUnits BaseUnitsOf(const std::filesystem::path& fonts, const DialogTemplate& dialog) {
  const gfx::Font* font = gfx::SharedFont(
      fonts, {.face = dialog.fontFace,
              .height = gfx::FontHeightForPoints(dialog.fontPoints, gfx::kPixelsPerInch),
              .weight = 0});
  // Without a font the defaults of DialogBaseUnits, 6 and 13, still give the dialog a usable
  // layout.
  if (!font) return {};
  int letters = static_cast<int>(kLetters.size());
  // The average letter width, rounded: dividing by half the 52 letters gives twice the average,
  // and adding 1 before halving rounds it. A width of 312 gives 12, then 13 / 2 = 6.
  return {(font->TextWidth(kLetters) / (letters / 2) + 1) / 2, font->LineHeight()};
}

// Each edge is rounded on its own, so controls that meet in dialog units meet in pixels: a
// rounded size would let one neighbour cover the other's border by a pixel.
Rect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
  // With a base of 6, a control at x 3 and 3 wide spans pixels 5 to 9, and a neighbour at x 6
  // starts at 9. Rounding the width by itself would give 5 and end at 10.
  return {MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(x + cx, units.x, 4),
          MulDiv(y + cy, units.y, 8)};
}

// A square as high as the caption, set in by the one-pixel frame. Painting and tap testing both
// use it, so what is drawn is what can be tapped.
Rect CloseBoxRect(Hwnd dialog) {
  Rect box = ClientRect(dialog);
  return {box.right - 1 - kCaptionHeight, 1, box.right - 1, 1 + kCaptionHeight};
}

Hwnd CreateDialogWindow(Hwnd parent, const Rect& rect, std::u16string_view caption,
                        WindowProc proc) {
  if (!parent) return {};
  return CreateWindowWithProc(
      *parent.system, {.title = caption, .parent = parent, .rect = rect},
      [proc](Hwnd d, const Message& m) { return DialogFrameProc(proc, d, m); }, nullptr);
}

Hwnd CreateDialogFromTemplate(Hwnd parent, const DialogTemplate& dialog, WindowProc proc,
                              std::intptr_t createValue) {
  if (!parent) return {};
  DialogBaseUnits units = BaseUnitsOf(parent.system->fontFolder, dialog);
  Rect inner = DialogUnitsToPixels(units, 0, 0, dialog.cx, dialog.cy);
  // The template's size covers the area below the caption alone, so the frame adds 2 pixels each
  // way and the caption its height. The controls are shifted by 1 and 17 to match.
  Rect outer{0, 0, inner.Width() + 2, inner.Height() + kCaptionHeight + 2};
  Hwnd h = CreateDialogWindow(parent, outer, dialog.caption, std::move(proc));
  if (!h) return {};
  for (const DialogItem& item : dialog.items) {
    Rect r =
        DialogUnitsToPixels(units, item.x, item.y, item.cx, item.cy).Offset(1, 1 + kCaptionHeight);
    CreateControl(h, {.kind = item.kind,
                      .id = item.id,
                      .text = item.text,
                      .rect = r,
                      .visible = item.visible,
                      .border = item.border});
  }
  // This comes after the controls are made, so the procedure can find and fill them. It may also
  // destroy the dialog while handling the message, hence the check before the handle is returned.
  SendMessage(h, Message{.kind = MessageKind::kInitDialog, .value = createValue});
  return IsWindow(h) ? h : Hwnd{};
}

}  // namespace morvane::win
