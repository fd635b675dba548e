/*
 * Draws the title screen, the mission-select screen and two smaller pictures laid over them, each
 * returned as a new bitmap. Every picture starts from the same wooden backdrop and is painted back
 * to front, so the order of the calls decides what covers what. The smaller pictures copy their
 * piece of that backdrop, which makes their grain continue the screen around them. Band positions
 * and labels come from the layout tables, while the captions between them sit at fixed coordinates
 * and don't follow a moved band.
 */
#include "content/art/screen_art.h"

#include "content/art/draw.h"
#include "content/art/palette.h"
#include "content/art/portrait_art.h"
#include "content/art/props.h"
#include "ui/layout/asset_manifest.h"
#include "ui/layout/title_layout.h"

namespace morvane::art {
namespace {

constexpr std::uint64_t kTitleWood = 11;
constexpr int kTitlePerson = 13;  // whose photo lies in the title folder

void PaperClip(Bitmap& c, int x, int y) {
  FrameRect(c, {x, y, x + 6, y + 16}, kSteel);
  FrameRect(c, {x + 2, y + 2, x + 5, y + 12}, kSteel);
}

void TitleFolder(Bitmap& c, const ArtSources& sources) {
  const Fonts& fonts = sources.fonts;
  Rect folder{8, 10, 232, 134};
  FillRect(c, folder.Offset(3, 3), Mix(kWoodDark, kInk, 150));
  // Reaches two rows below the folder's top edge at 10; the folder, filled afterwards, covers them
  // and leaves no gap.
  FillRect(c, {folder.left, 0, 90, 12}, kManila);  // the folder's tab
  fonts.Draw(c, {Typeface::kSmallPrint, kSmallPrintPixels}, {14, 1}, "FILE 22/98", kInkSoft);
  FillRect(c, folder, kManila);
  Bevel(c, folder, Shade(kManila, 2), kManilaDark);
  Emblem(c, {18, 20, 50, 52});
  fonts.Draw(c, {Typeface::kSerifBold, 34}, {58, 14}, "Morvane", kInk);
  fonts.Draw(c, {Typeface::kSansBold, 8}, {60, 52}, "COUNTER-TERRORISM DESK", kInkSoft);
  Line(c, {18, 64}, {222, 64}, kManilaDark);
  // A clipped surveillance photo of one of the persons in the files.
  Rect photo{20, 72, 64, 124};
  FillRect(c, photo.Offset(2, 2), kManilaDark);
  FillRect(c, photo, kPaper);
  Paste(c, Portrait(DecideLook(PersonAt(sources, kTitlePerson), kTitlePerson)),
        {photo.left + 2, photo.top + 2});
  // Drawn after the portrait and starting at 66, six pixels above the photo's top, so the clip
  // seems to grip its edge.
  PaperClip(c, 28, 66);
  fonts.DrawWrapped(c, {Typeface::kSmallPrint, kSmallPrintPixels}, {74, 74, 222, 110},
                    "Sixteen agents. Seventy-six names. One cell of four. Find them before they "
                    "strike.",
                    kInk);
  RubberStamp(c, fonts, {118, 108, 214, 128}, "TOP SECRET", kStampRed);
}

Bitmap TitleBackdrop() {
  Bitmap c(240, 320);
  // The seed must stay the same for all callers, or the cut-out pieces would no longer match the
  // full screens.
  WoodGrain(c, c.Bounds(), kTitleWood);
  return c;
}

}  // namespace

Bitmap TitleScreen(const ArtSources& sources) {
  Bitmap c = TitleBackdrop();
  TitleFolder(c, sources);
  for (const layout::MenuBand& band : layout::kTitleBands) {
    MenuBand(c, sources.fonts, band.drawnAt, band.label);
  }
  sources.fonts.Draw(c, {Typeface::kSans, 9}, {120, 290}, "Tap a line to choose.",
                     Mix(kCream, kWoodLight, 60), Align::kCenter);
  return c;
}

Bitmap ContinueBand(const ArtSources& sources) {
  Bitmap backdrop = TitleBackdrop();
  const layout::PictureFile& band = layout::kContinueMissionPicture;
  Bitmap c(band.width, band.height);
  // The negative offset shifts the backdrop up: for a band at 220, its row 220 lands on row 0
  // here.
  Paste(c, backdrop, {0, -layout::kContinueBand.drawnAt});
  MenuBand(c, sources.fonts, 0, layout::kContinueBand.label);
  return c;
}

Bitmap MissionSelectScreen(const ArtSources& sources) {
  const Fonts& fonts = sources.fonts;
  Bitmap c = TitleBackdrop();
  Color caption = Mix(kCream, kWoodLight, 40);
  fonts.Draw(c, {Typeface::kSerifBold, 18}, {120, 8}, "Mission files", caption, Align::kCenter);
  MenuBand(c, fonts, layout::kBackBand.drawnAt, layout::kBackBand.label);
  fonts.Draw(c, {Typeface::kSans, 9}, {120, 88}, "Tap the file to take the case.", caption,
             Align::kCenter);
  // The recess the mission card lies in.
  const Rect recess{layout::kMissionCard.left - 3, layout::kMissionCard.top - 3,
                    layout::kMissionCard.right + 3, layout::kMissionCard.bottom + 3};
  FillRect(c, recess, Mix(kWoodDark, kInk, 160));
  // Dark colour first and light second, the reverse of the folder's bevel, so the card's bed looks
  // sunken.
  Bevel(c, recess, kInk, kWoodLight);
  MenuBand(c, fonts, layout::kNextBand.drawnAt, layout::kNextBand.label);
  fonts.Draw(c, {Typeface::kSans, 9}, {120, 280}, "Twenty-two cases wait on the desk.", caption,
             Align::kCenter);
  return c;
}

Bitmap RecordSlip(const ArtSources& sources, bool won) {
  const Rect& slip = layout::kRecordSlip;
  Bitmap c(slip.Width(), slip.Height());
  Paste(c, TitleBackdrop(), {-slip.left, -slip.top});
  // A label of the menu bands' paper, its shadow on the wood as theirs.
  const Rect label{0, 0, slip.Width() - 2, slip.Height() - 1};
  // The shadow ends exactly at the slip's right and bottom edges; the label, two pixels narrower
  // and one shorter, then leaves just that rim visible.
  FillRect(c, {label.left + 2, label.top + 2, label.right + 2, label.bottom + 1},
           Mix(kWoodDark, kInk, 140));
  FillRect(c, label, kCream);
  Bevel(c, label, kPaper, kPaperEdge);
  RubberStamp(c, sources.fonts, layout::kRecordStamp, won ? "SOLVED" : "LOST",
              won ? kNavy : kStampRed);
  return c;
}

}  // namespace morvane::art
