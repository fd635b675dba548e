#include "content/art/paper_art.h"

#include "content/art/draw.h"
#include "content/art/palette.h"
#include "content/art/props.h"

namespace morvane::art {
namespace {

constexpr int kSheetW = 180, kSheetH = 225;
constexpr Point kSheetAt{30, 10};
// The reader's widest text rectangle, in sheet coordinates.
constexpr Rect kTextArea{10, 50, 165, 210};
// Photo places of the faxes: portraits at (150,55) and (150,135), 40 × 44.
constexpr Rect kPhotos[] = {{120, 45, 160, 89}, {120, 125, 160, 169}};

// A sheet cut from the blotter it lies on, so its shadow falls on the same leather.
Bitmap BlankSheet(Color paper) {
  Bitmap desk = DeskBackground();
  Bitmap c(kSheetW, kSheetH);
  Paste(c, desk, {-kSheetAt.x, -kSheetAt.y});
  PaperSheet(c, c.Bounds(), paper);
  return c;
}

void PunchHoles(Bitmap& c) {
  for (int y : {80, 160}) FillEllipse(c, {2, y, 8, y + 6}, Mix(kBlotter, kInk, 60));
}

void Footer(Bitmap& c, const Fonts& fonts, const char* text) {
  fonts.Draw(c, {Typeface::kSansBold, 7}, {kSheetW / 2, 212}, text, kStampRed, Align::kCenter);
}

// A memo's sheet: the emblem at its top left, the holes for the binder and the red footer; the
// letterhead is each memo's own.
Bitmap MemoSheet(const Fonts& fonts, const Rect& emblem, const char* footer) {
  Bitmap c = BlankSheet(kPaper);
  Emblem(c, emblem);
  PunchHoles(c);
  Footer(c, fonts, footer);
  return c;
}

void PhotoCorners(Bitmap& c, const Rect& r) {
  Rect f{r.left - 2, r.top - 2, r.right + 2, r.bottom + 2};
  for (Point corner : {Point{f.left, f.top}, Point{f.right - 1, f.top}, Point{f.left, f.bottom - 1},
                       Point{f.right - 1, f.bottom - 1}}) {
    int dx = corner.x == f.left ? 1 : -1, dy = corner.y == f.top ? 1 : -1;
    for (int i = 0; i < 5; ++i) {
      Plot(c, corner.x + dx * i, corner.y, kInk);
      Plot(c, corner.x, corner.y + dy * i, kInk);
    }
  }
}

}  // namespace

Bitmap DeskBackground() {
  Bitmap c(240, 240);
  Leather(c, c.Bounds(), 3);
  // Tooled border stitching around the blotter.
  Rect r{4, 4, 236, 236};
  Color thread = Mix(kBlotter, kBrass, 140);
  DashedLine(c, {r.left, r.top}, {r.right - 1, r.top}, thread, 2, 2);
  DashedLine(c, {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, thread, 2, 2);
  DashedLine(c, {r.left, r.top}, {r.left, r.bottom - 1}, thread, 2, 2);
  DashedLine(c, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, thread, 2, 2);
  return c;
}

Bitmap FieldMemo(const Fonts& fonts) {
  Bitmap c = MemoSheet(fonts, {8, 6, 30, 28}, "CONFIDENTIAL");
  fonts.Draw(c, {Typeface::kSerifBold, 15}, {36, 5}, "MEMORANDUM", kInk);
  fonts.Draw(c, {Typeface::kSans, 8}, {37, 22}, "Counter-Terrorism Desk - Field Office", kInkSoft);
  Line(c, {8, 33}, {168, 33}, kInk);
  Line(c, {8, 35}, {168, 35}, kInk);
  fonts.Draw(c, {Typeface::kSmallPrint, kSmallPrintPixels}, {10, 38}, "TO: DESK OFFICER", kInkSoft);
  fonts.Draw(c, {Typeface::kSmallPrint, kSmallPrintPixels}, {108, 38}, "REF: FO/0417", kInkSoft);
  return c;
}

Bitmap DirectorMemo(const Fonts& fonts) {
  Bitmap c = MemoSheet(fonts, {6, 4, 30, 28}, "EYES ONLY");
  fonts.Draw(c, {Typeface::kSerifBold, 10}, {36, 6}, "OFFICE OF THE", kNavy);
  fonts.Draw(c, {Typeface::kSerifBold, 10}, {36, 18}, "DIRECTOR", kNavy);
  RubberStamp(c, fonts, {126, 8, 172, 26}, "URGENT", kStampRed);
  FillRect(c, {8, 33, 169, 36}, kNavy);
  fonts.Draw(c, {Typeface::kSans, 8}, {10, 38}, "For the attention of the desk officer", kInkSoft);
  return c;
}

Bitmap FaxSheet(const Fonts& fonts, FaxDesk desk, FaxPhotos photos) {
  Bitmap c = BlankSheet(kPaper);
  bool surveillance = desk == FaxDesk::kSurveillance;
  // The transmission header along the top edge, as a fax machine prints it.
  fonts.Draw(c, {Typeface::kSmallPrint, kSmallPrintPixels}, {5, 2},
             surveillance ? "TX 0417  SURVEILLANCE  P.01" : "TX 0522  RECORDS DIV.  P.01",
             kFaxGray);
  FillRect(c, {4, 12, 173, surveillance ? 14 : 13}, kInk);
  fonts.Draw(c, {Typeface::kMonoBold, 11}, {8, 18},
             surveillance ? "SURVEILLANCE REPORT" : "BACKGROUND CHECK", kInk);
  fonts.Draw(c, {Typeface::kSmallPrint, kSmallPrintPixels}, {8, 32},
             surveillance ? "WATCH TEAM TO DESK OFFICER" : "FILE SEARCH RESULT", kInkSoft);
  DashedLine(c, {8, 43}, {168, 43}, kInk, 3, 2);
  PhotoCorners(c, kPhotos[0]);
  fonts.Draw(c, {Typeface::kSmallPrint, kSmallPrintPixels}, {140, 91}, "SUBJECT", kInkSoft,
             Align::kCenter);
  if (photos == FaxPhotos::kSubjectAndContact) {
    PhotoCorners(c, kPhotos[1]);
    fonts.Draw(c, {Typeface::kSmallPrint, kSmallPrintPixels}, {140, 171}, "CONTACT", kInkSoft,
               Align::kCenter);
  }
  // Scan streaks in the margins, where no text is printed.
  for (int y : {60, 61, 140, 190}) Line(c, {0, y}, {kTextArea.left - 2, y}, kRule);
  if (!surveillance) RubberStamp(c, fonts, {124, 26, 170, 42}, "FILED", kNavy);
  Footer(c, fonts, surveillance ? "RESTRICTED - WATCH TEAM" : "RESTRICTED - RECORDS");
  return c;
}

Bitmap EmptyTray(const Fonts& fonts) {
  Bitmap desk = DeskBackground();
  Bitmap c(kSheetW, kSheetH);
  Paste(c, desk, {-kSheetAt.x, -kSheetAt.y});
  // An empty wire tray seen from above: a frame with a mesh floor.
  Rect tray{6, 16, 174, 214};
  FillRect(c, tray.Offset(3, 3), Mix(kBlotterDark, kInk, 120));
  FillRect(c, tray, Mix(kBlotterDark, kSteel, 60));
  for (int x = tray.left; x < tray.right; x += 8)
    Line(c, {x, tray.top}, {x, tray.bottom - 1}, kSteel);
  for (int y = tray.top; y < tray.bottom; y += 8)
    Line(c, {tray.left, y}, {tray.right - 1, y}, kSteel);
  Bevel(c, tray, kSteelLight, Shade(kSteel, -4));
  Bevel(c, {tray.left + 1, tray.top + 1, tray.right - 1, tray.bottom - 1}, kSteelLight,
        Shade(kSteel, -4));
  // A slip left in the tray says so.
  Rect slip{40, 92, 140, 136};
  FillRect(c, slip.Offset(2, 2), Mix(kBlotterDark, kInk, 120));
  FillRect(c, slip, kCream);
  FrameRect(c, slip, kPaperEdge);
  fonts.Draw(c, {Typeface::kSerifBold, 12}, {90, 98}, "Tray empty", kInk, Align::kCenter);
  fonts.Draw(c, {Typeface::kSans, 8}, {90, 116}, "Nothing unread.", kInkSoft, Align::kCenter);
  return c;
}

Bitmap ArrestWarrant(const Fonts& fonts) {
  // Pure white is see-through here: the form is near-white and the margin to its right lets
  // the blotter show.
  Bitmap c(240, 240);
  Rect form{0, 0, 235, 240};
  FillRect(c, form, kNearWhite);
  Line(c, {form.right, 0}, {form.right, 239}, kPaperEdge);
  Line(c, {form.right + 1, 0}, {form.right + 1, 239}, Mix(kBlotterDark, kInk, 120));
  Emblem(c, {4, 3, 24, 23});
  fonts.Draw(c, {Typeface::kSerifBold, 12}, {28, 2}, "WARRANT", kInk);
  fonts.Draw(c, {Typeface::kSans, 8}, {29, 14}, "for the arrest of a cell", kInkSoft);
  Line(c, {2, 27}, {125, 27}, kInk);
  // The names are chosen in the lists at the right of each line.
  for (int i = 0; i < 4; ++i) DashedLine(c, {2, 49 + 25 * i}, {78, 49 + 25 * i}, kRule, 1, 1);
  Line(c, {2, 132}, {232, 132}, kInk);
  fonts.Draw(c, {Typeface::kSansBold, 8}, {4, 140}, "Role described below:", kInk);
  fonts.Draw(c, {Typeface::kSans, 8}, {4, 152}, "Signed:", kInkSoft);
  // Signature line beside the role list.
  Line(c, {60, 162}, {124, 162}, kInk);
  Line(c, {64, 160}, {70, 154}, kNavy);
  Line(c, {70, 154}, {74, 160}, kNavy);
  Line(c, {74, 160}, {84, 155}, kNavy);
  Line(c, {2, 171}, {232, 171}, kRule);
  return c;
}

}  // namespace morvane::art
