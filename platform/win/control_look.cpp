/*
 * Draws the pieces that the standard controls share, text lines, raised faces and arrows, straight
 * into the surface it is given. The drawing functions keep no state of their own; a control gets
 * its font from DialogFont and passes it on to DrawLabel, which draws nothing for a null one.
 * Rectangles run up to but not including their right and bottom edges.
 */
#include "platform/win/control_look.h"

namespace morvane::win {

const gfx::Font* DialogFont(const std::filesystem::path& fonts) {
  return gfx::SharedFont(
      fonts,
      {.face = "Tahoma", .height = gfx::FontHeightForPoints(8, gfx::kPixelsPerInch), .weight = 0});
}

void DrawLabel(gfx::Surface& surface, const gfx::Font* font, const gfx::Rect& box,
               std::u16string_view text, Align align, gfx::Color color) {
  if (!font || text.empty()) return;
  gfx::Surface inside = surface.ClippedTo(box);
  int x = box.left;
  // Text wider than the box gives a negative shift, so it is cut at both ends rather than at the
  // right alone.
  if (align == Align::kCenter) x += (box.Width() - font->TextWidth(text)) / 2;
  int y = box.top + (box.Height() - font->LineHeight()) / 2;
  font->DrawLine(inside, {x, y}, text, color);
}

void DrawButtonFace(gfx::Surface& surface, const gfx::Rect& box) {
  surface.FrameRect(box, gfx::kBlack, kFaceColor);
  if (box.Width() < 4 || box.Height() < 4) return;
  // A light edge at the top left and a shadow at the bottom right.
  surface.FillRect({box.left + 1, box.top + 1, box.right - 1, box.top + 2}, gfx::kWhite);
  surface.FillRect({box.left + 1, box.top + 1, box.left + 2, box.bottom - 1}, gfx::kWhite);
  surface.FillRect({box.left + 1, box.bottom - 2, box.right - 1, box.bottom - 1}, kShadowColor);
  surface.FillRect({box.right - 2, box.top + 1, box.right - 1, box.bottom - 1}, kShadowColor);
}

void DrawArrow(gfx::Surface& surface, const gfx::Rect& box, bool up, gfx::Color color) {
  int half = std::max(1, std::min(box.Width(), box.Height()) / 4);
  int cx = box.left + box.Width() / 2;
  int top = box.top + (box.Height() - half) / 2;
  for (int row = 0; row < half; ++row) {
    // Rows are 2 * reach + 1 pixels wide. In a 15 by 20 box half is 3, so a down arrow has rows of
    // 5, 3 and 1 pixels.
    int reach = up ? row : half - 1 - row;
    surface.FillRect({cx - reach - 1, top + row, cx + reach, top + row + 1}, color);
  }
}

}  // namespace morvane::win
