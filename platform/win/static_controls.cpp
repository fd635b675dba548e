/*
 * Paints three display-only controls and offers the setters for a text's font and a picture's
 * bitmap. Each procedure answers kPaint itself and leaves other messages to DefaultProc. The
 * setters change the control's state and request a repaint, so the change appears when the control
 * next paints.
 */
#include "platform/win/static_controls.h"

#include "platform/gfx/text.h"
#include "platform/win/control_look.h"
#include "platform/win/window.h"

namespace morvane::win {

std::intptr_t StaticTextProc(Hwnd text, const Message& message) {
  if (message.kind != MessageKind::kPaint) return DefaultProc(text, message);
  const StaticTextState* state = StateOf<StaticTextState>(text);
  const gfx::Font* font = state && state->font ? state->font : DialogFont(text.system->fontFolder);
  if (font) {
    // Leaves the pixels between the glyphs as they are, which is why a change of font has to erase
    // the old text.
    message.surface->SetBackground(gfx::TextBackground::kTransparent);
    gfx::DrawTextInBox(*message.surface, *font, ClientRect(text), WindowText(text));
  }
  return 0;
}

std::intptr_t StaticPictureProc(Hwnd picture, const Message& message) {
  if (message.kind != MessageKind::kPaint) return DefaultProc(picture, message);
  const StaticPictureState* state = StateOf<StaticPictureState>(picture);
  if (!state) return 0;
  Rect box = ClientRect(picture);
  int inset = state->border ? 1 : 0;
  if (state->border) message.surface->FrameRect(box);
  if (state->picture) {
    // The clip keeps a picture larger than the control from running over the border.
    gfx::Surface inside = message.surface->ClippedTo(
        {box.left + inset, box.top + inset, box.right - inset, box.bottom - inset});
    inside.Blit(*state->picture, state->picture->Bounds(), {inset, inset});
  }
  return 0;
}

std::intptr_t GroupBoxProc(Hwnd group, const Message& message) {
  if (message.kind != MessageKind::kPaint) return DefaultProc(group, message);
  gfx::Surface& s = *message.surface;
  Rect box = ClientRect(group);
  const gfx::Font* font = DialogFont(group.system->fontFolder);
  int lineHeight = font ? font->LineHeight() : 0;
  // The top line runs through the middle of the label's height; without a font it lies on the
  // box's top edge.
  int lineY = box.top + lineHeight / 2;
  s.FillRect({box.left, lineY, box.right, lineY + 1}, gfx::kBlack);
  s.FillRect({box.left, box.bottom - 1, box.right, box.bottom}, gfx::kBlack);
  s.FillRect({box.left, lineY, box.left + 1, box.bottom}, gfx::kBlack);
  s.FillRect({box.right - 1, lineY, box.right, box.bottom}, gfx::kBlack);
  std::u16string label = WindowText(group);
  if (font && !label.empty()) {
    // Leaves 2 pixels on either side of the text: a label 30 wide clears 6 to 40 and is drawn from
    // 8. The clearing follows the lines, so it cuts a gap in the top one, and the intersection
    // keeps it off the side and bottom lines.
    Rect labelBox{box.left + 6, box.top, box.left + 10 + font->TextWidth(label),
                  box.top + lineHeight};
    labelBox = labelBox.Intersect({box.left + 1, box.top, box.right - 1, box.bottom});
    s.FillRect(labelBox, gfx::kWhite);
    DrawLabel(s, font, {labelBox.left + 2, labelBox.top, labelBox.right, labelBox.bottom}, label,
              Align::kLeft, gfx::kBlack);
  }
  return 0;
}

void SetControlFont(Hwnd text, const gfx::FontSpec& spec) {
  StaticTextState* state = StateOf<StaticTextState>(text);
  if (!state) return;
  state->font = gfx::SharedFont(text.system->fontFolder, spec);
  InvalidateRect(text, std::nullopt, true);
}

void SetPicture(Hwnd control, const gfx::Bitmap* picture) {
  StaticPictureState* state = StateOf<StaticPictureState>(control);
  if (!state) return;
  if (picture) {
    state->picture = *picture;
    // The control takes the picture's size, as the handheld's picture controls do, so the
    // whole picture shows; a cleared picture leaves the size as it was.
    Rect at = WindowRect(control);
    // One pixel for each side, matching the inset used in painting: a bordered 32 by 20 picture
    // makes a 34 by 22 control. The border flag must therefore be set before the picture.
    int frame = state->border ? 2 : 0;
    MoveWindow(control, {at.left, at.top, at.left + picture->Width() + frame,
                         at.top + picture->Height() + frame});
  } else {
    state->picture.reset();
  }
  // Still needed after the move, because MoveWindow does nothing when the new picture has the old
  // one's size.
  InvalidateRect(control, std::nullopt, true);
}

}  // namespace morvane::win
