#include "content/art/desk_art.h"

#include <algorithm>

#include "content/art/draw.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "ui/layout/desk_layout.h"

namespace morvane::art {
namespace {

constexpr int kDeskTop = 240;  // the strip's place in the main window

struct DeskSlot {
  Rect rect;          // in main-window coordinates
  const char* label;  // printed on the desk below the icon, if any
};

// Where the desk icons lie; the label row of the strip names them.
constexpr DeskSlot kGlobe{{0, 245, 36, 293}, "Map"};
constexpr DeskSlot kAgent{{36, 245, 72, 293}, "Arrest"};
constexpr DeskSlot kMemoTray{{72, 245, 108, 293}, "Memos"};
constexpr DeskSlot kDispatchTray{{108, 245, 144, 293}, "Dispatch"};
constexpr DeskSlot kNewDay{{144, 247, 180, 291}, nullptr};  // the calendar says it
constexpr DeskSlot kOptions{{190, 245, 229, 293}, "Options"};
constexpr DeskSlot kSlots[] = {kGlobe, kAgent, kMemoTray, kDispatchTray, kNewDay, kOptions};

using layout::kCalendar;

Rect InStrip(const Rect& r) {
  return r.Offset(0, -kDeskTop);
}

void DrawCalendar(Bitmap& c, const Fonts& fonts) {
  Rect page = InStrip(kCalendar);
  FillRect(c, page.Offset(2, 2), Mix(kWoodDark, kInk, 140));
  FillRect(c, page, kPaper);
  FrameRect(c, page, kPaperEdge);
  FillRect(c, {page.left, page.top, page.right, page.top + 3}, kStampRed);
  // Pages already torn off leave a ragged stack at the bottom edge.
  for (int x = page.left + 1; x < page.right - 1; x += 2) Plot(c, x, page.bottom - 2, kRule);
  fonts.Draw(c, {Typeface::kSansBold, 8}, {162, page.top + 29}, "NEXT", kStampRed, Align::kCenter);
  fonts.Draw(c, {Typeface::kSansBold, 8}, {162, page.top + 38}, "DAY", kStampRed, Align::kCenter);
  // The curled corner that invites a tap.
  PointF curl[3] = {{page.right - 8.0, page.bottom - 1.0},
                    {page.right - 1.0, page.bottom - 8.0},
                    {page.right - 8.0, page.bottom - 8.0}};
  FillPolygon(c, curl, kPaperEdge);
  Line(c, {page.right - 8, page.bottom - 1}, {page.right - 1, page.bottom - 8}, kRule);
}

Bitmap IconBase(const Fonts& fonts, const DeskSlot& slot) {
  return Crop(DeskStrip(fonts), InStrip(slot.rect));
}

}  // namespace

Bitmap DeskStrip(const Fonts& fonts) {
  Bitmap c(240, 80);
  WoodGrain(c, c.Bounds(), 7);
  // A bevelled front edge where the screens end.
  Line(c, {0, 0}, {239, 0}, kInk);
  Line(c, {0, 1}, {239, 1}, kWoodLight);
  // Each label is centred under its icon, unless that would crowd the label before it: a
  // label wider than its icon then moves right, onto the bare wood below the calendar.
  constexpr Font kLabel{Typeface::kSans, 9};
  constexpr int kLabelGap = 4;
  int freeFrom = 0;
  for (const DeskSlot& slot : kSlots) {
    if (slot.label == nullptr) continue;
    Rect r = InStrip(slot.rect);
    const int width = fonts.Width(kLabel, slot.label);
    const int left = std::max((r.left + r.right - width) / 2, freeFrom);
    fonts.Draw(c, kLabel, {left, 56}, slot.label, Mix(kCream, kWoodLight, 60));
    freeFrom = left + width + kLabelGap;
  }
  DrawCalendar(c, fonts);
  return c;
}

Bitmap DeskGlobe(const Fonts& fonts) {
  Bitmap c = IconBase(fonts, kGlobe);
  // Brass meridian arc and foot.
  FrameEllipse(c, {2, 2, 34, 36}, kBrass);
  FillRect(c, {15, 36, 21, 41}, Shade(kBrass, -4));
  FillEllipse(c, {8, 40, 28, 46}, kBrass);
  FrameEllipse(c, {8, 40, 28, 46}, Shade(kBrass, -6));
  Rect ball{5, 5, 31, 33};
  FillEllipse(c, ball, kSeaDeep);
  // Continents as pale blobs, a shade lighter where the light falls.
  FillEllipse(c, {10, 9, 20, 18}, kLand);
  FillEllipse(c, {14, 14, 22, 27}, kLand);
  FillEllipse(c, {22, 12, 28, 20}, kLandAbroad);
  FillEllipse(c, {9, 9, 14, 13}, kPaper);
  FrameEllipse(c, {12, 5, 24, 33}, kSeaLine);
  Line(c, {5, 19}, {30, 19}, kSeaLine);
  FrameEllipse(c, ball, kCoast);
  return c;
}

Bitmap DeskAgent(const Fonts& fonts) {
  Bitmap c = IconBase(fonts, kAgent);
  // A personnel file with a mug shot and a red arrest band.
  FillRect(c, {5, 6, 33, 44}, Mix(kWoodDark, kInk, 140));
  FillRect(c, {3, 4, 31, 42}, kManila);
  FrameRect(c, {3, 4, 31, 42}, kManilaDark);
  FillRect(c, {3, 2, 14, 5}, kManila);
  FillRect(c, {7, 9, 21, 26}, kSteelLight);
  FillEllipse(c, {10, 11, 18, 20}, kInkSoft);
  FillEllipse(c, {8, 19, 20, 30}, kInkSoft);
  FillRect(c, {7, 26, 21, 27}, kManila);
  FrameRect(c, {7, 9, 21, 26}, kInk);
  for (int y = 11; y < 24; y += 3) Line(c, {23, y}, {28, y}, kInkSoft);
  FillRect(c, {3, 31, 31, 38}, kStampRed);
  fonts.Draw(c, {Typeface::kSansBold, 7}, {17, 31}, "ARREST", kPaper, Align::kCenter);
  return c;
}

Bitmap DeskTray(const Fonts& fonts, TrayContents contents) {
  Bitmap c = IconBase(fonts, contents == TrayContents::kDispatches ? kDispatchTray : kMemoTray);
  // The tray's dark inside and back wall.
  FillRect(c, {4, 22, 33, 40}, Mix(kWoodDark, kInk, 160));
  FrameRect(c, {3, 21, 34, 40}, kWoodLight);
  if (contents == TrayContents::kMemos) {
    for (int i = 0; i < 4; ++i) {
      Rect sheet{6 + i, 6 + 3 * i, 29 + i, 36};
      FillRect(c, sheet, kPaper);
      FrameRect(c, sheet, kPaperEdge);
      for (int y = sheet.top + 3; y < sheet.top + 8 && i == 3; y += 2) {
        Line(c, {sheet.left + 3, y}, {sheet.right - 5, y}, kInkSoft);
      }
    }
    FillRect(c, {22, 3, 28, 12}, kStampRed);  // a priority tab
  } else if (contents == TrayContents::kDispatches) {
    for (int i = 0; i < 3; ++i) {
      Rect sheet{5 + 2 * i, 5 + 5 * i, 28 + 2 * i, 36};
      FillRect(c, sheet, Rgb(244, 244, 236));
      FrameRect(c, sheet, kFaxGray);
      Line(c, {sheet.left + 2, sheet.top + 2}, {sheet.right - 3, sheet.top + 2}, kInk);
    }
    for (int y = 20; y < 31; y += 2) Line(c, {12, y}, {30, y}, kFaxGray);
    FillRect(c, {26, 3, 32, 12}, kNavy);  // the wire service flag
  }
  // Front lip of the tray with its brass label plate.
  FillRect(c, {2, 33, 35, 44}, kWoodLight);
  Bevel(c, {2, 33, 35, 44}, Shade(kWoodLight, 3), kWoodDark);
  FillRect(c, {12, 36, 25, 41}, kBrass);
  FrameRect(c, {12, 36, 25, 41}, Shade(kBrass, -6));
  return c;
}

Bitmap DeskNewDay(const Fonts& fonts) {
  return IconBase(fonts, kNewDay);
}

Bitmap DeskOptions(const Fonts& fonts) {
  Bitmap c = IconBase(fonts, kOptions);
  // A briefcase: leaving the desk for the title.
  Rect body{2, 14, 37, 40};
  FillRect(c, body.Offset(2, 2), Mix(kWoodDark, kInk, 140));
  FrameRect(c, {13, 7, 26, 15}, kInk);
  FrameRect(c, {14, 8, 25, 15}, Rgb(70, 40, 24));
  FillRect(c, body, Rgb(110, 62, 36));
  Bevel(c, body, Rgb(150, 92, 56), Rgb(60, 32, 18));
  Line(c, {3, 22}, {35, 22}, Rgb(70, 40, 24));
  FillRect(c, {7, 20, 11, 25}, kBrass);
  FillRect(c, {28, 20, 32, 25}, kBrass);
  return c;
}

Bitmap FreeAgentStrip(const Fonts& fonts) {
  Bitmap c(240, 20);
  FillRect(c, c.Bounds(), Rgb(226, 224, 214));
  Line(c, {0, 0}, {239, 0}, kInk);
  Line(c, {0, 1}, {239, 1}, kPaper);
  FillRect(c, {0, 1, 37, 20}, kNavy);
  fonts.Draw(c, {Typeface::kSansBold, 7}, {19, 2}, "FREE", kPaper, Align::kCenter);
  fonts.Draw(c, {Typeface::kSansBold, 7}, {19, 10}, "AGENTS", kPaper, Align::kCenter);
  Line(c, {37, 1}, {37, 19}, kInk);
  // Sixteen faint slots where the free agents stand.
  for (int i = 0; i < 16; ++i) Line(c, {41 + 12 * i, 18}, {49 + 12 * i, 18}, kRule);
  return c;
}

namespace {

// The field agent in hat and trench coat, drawn from (x, y).
void AgentFigure(Bitmap& c, int x, int y, Color coat, Color hat) {
  FillRect(c, {x + 1, y + 2, x + 10, y + 3}, hat);  // brim
  FillRect(c, {x + 3, y, x + 8, y + 2}, hat);       // crown
  FillRect(c, {x + 3, y + 3, x + 8, y + 6}, Rgb(226, 188, 160));
  FillRect(c, {x + 3, y + 3, x + 8, y + 4}, Shade(hat, 2));  // brim shadow
  FillRect(c, {x + 1, y + 6, x + 10, y + 13}, coat);
  FillRect(c, {x + 2, y + 13, x + 9, y + 14}, coat);
  Line(c, {x + 5, y + 6}, {x + 5, y + 12}, Shade(coat, -3));  // coat opening
  Plot(c, x + 4, y + 6, kPaper);
  Plot(c, x + 6, y + 6, kPaper);
  FillRect(c, {x + 3, y + 14, x + 5, y + 16}, kInk);
  FillRect(c, {x + 6, y + 14, x + 8, y + 16}, kInk);
}

}  // namespace

Bitmap SmallAgent() {
  Bitmap c(11, 16);  // white around the figure lets the strip show through
  AgentFigure(c, 0, 0, Rgb(104, 90, 62), kInk);
  return c;
}

Bitmap SmallAgentFramed() {
  Bitmap c(16, 24, Rgb(226, 224, 214));
  Bevel(c, c.Bounds(), kPaper, kInkSoft);
  AgentFigure(c, 3, 4, Rgb(104, 90, 62), kInk);
  return c;
}

}  // namespace morvane::art
