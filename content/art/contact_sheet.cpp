/*
 * Composes one large image for looking over the art: mocks of the game's screens first, then every
 * picture of the catalogue, each with a label beneath. The mocks are assembled from the finished
 * pictures, looked up by file name and pasted where the layout constants put them, so art and
 * layout are seen together. The sheet is made in two passes, because its height is known only once
 * everything has been given a place; drawing follows from the recorded places.
 */
#include "content/art/contact_sheet.h"

#include <algorithm>
#include <string>

#include "content/art/draw.h"
#include "content/art/palette.h"
#include "content/art/sources.h"
#include "ui/layout/asset_manifest.h"
#include "ui/layout/desk_layout.h"
#include "ui/layout/map_layout.h"
#include "ui/layout/reader_layout.h"
#include "ui/layout/title_layout.h"

namespace morvane::art {
namespace {

constexpr int kSheetWidth = 1280;
constexpr int kGap = 12;
// Height of the band kept under each row for the labels; kLabelFont has to fit in it.
constexpr int kLabel = 12;
constexpr Font kLabelFont{Typeface::kSans, 9};
constexpr Font kGameText{Typeface::kSans, 10};  // the reader's 8-point Arial
constexpr Font kDateText{Typeface::kSans, 9};   // the desk's 7-point Arial

// A mock of the main window, drawn in the order the screens paint.
class MockScreen {
 public:
  // Keeps references to the pictures and the fonts, so both must outlive the mock. The drawing
  // methods return the mock itself, so calls chain, and later calls paint over earlier ones.
  MockScreen(const std::vector<Picture>& pictures, const Fonts& fonts)
      : pictures_(pictures), fonts_(fonts), screen_(240, 320, kPaper) {}

  MockScreen& Put(std::string_view file, Point at, bool keyed = false) {
    // A name that is not in the catalogue yields the empty bitmap, so a misspelt file shows as a
    // gap in the mock, not as an error.
    Paste(screen_, FindPicture(pictures_, file), at, keyed);
    return *this;
  }
  MockScreen& Put(const layout::PictureFile& picture, Point at, bool keyed = false) {
    return Put(picture.name.Utf8(), at, keyed);
  }
  // Text as the game's wrapped text draws it: black, on white cells when opaque.
  MockScreen& Text(const Rect& box, const std::string& text, bool opaque = true) {
    // The text is drawn on a layer of the box's size first, so nothing of it can land outside the
    // box. Without opaque cells the layer is filled with magenta, a colour the black text does not
    // use, to tell the ground from the letters.
    Bitmap layer(box.Width(), box.Height(), opaque ? kPaper : gfx::Rgb(255, 0, 255));
    std::string lines = text;
    // The mock texts end their lines with CR LF as the game's do; only the line feeds are kept for
    // wrapping.
    std::erase(lines, '\r');
    fonts_.DrawWrapped(layer, kGameText, layer.Bounds(), lines, gfx::kBlack);
    for (int y = 0; y < layer.Height(); ++y) {
      for (int x = 0; x < layer.Width(); ++x) {
        // When not opaque, only pure black pixels are carried over, so the screen shows between
        // the letters. A pixel blended between black and the magenta ground is left out too.
        if (opaque || PixelAt(layer, x, y) == gfx::kBlack)
          Plot(screen_, box.left + x, box.top + y, PixelAt(layer, x, y));
      }
    }
    return *this;
  }
  MockScreen& Label(Point at, const std::string& text, const Font& font = kGameText) {
    fonts_.Draw(screen_, font, at, text, gfx::kBlack);
    return *this;
  }
  // Fills before framing, and so wipes what was there: whatever belongs inside a box must be put
  // after it.
  MockScreen& Box(const Rect& r) {
    FillRect(screen_, r, kPaper);
    FrameRect(screen_, r, gfx::kBlack);
    return *this;
  }
  MockScreen& Desk() {
    Put(layout::kDeskPicture, layout::kDeskAt).Put(layout::kDeskGlobePicture, layout::kGlobeAt);
    Put(layout::kDeskAgentPicture, layout::kAgentAt)
        .Put(layout::kDeskNewDayPicture, layout::kNewDayAt);
    Put(layout::kDeskOptionsPicture, layout::kOptionsAt)
        .Put(layout::kDeskMemoPicture, layout::kMemoTrayAt);
    Put(layout::kDeskEmptyTrayPicture, layout::kDispatchTrayAt);
    // The date centred on the calendar's page, as the desk bar draws it.
    auto centred = [&](const std::string& text, int top) -> MockScreen& {
      // The return type is spelled out because a deduced one would copy the mock, and Desk has to
      // hand back the mock itself. A text 30 pixels wide starts 15 left of the centre.
      return Label({layout::kCalendarCentre - fonts_.Width(kDateText, text) / 2, top}, text,
                   kDateText);
    };
    centred("12th", layout::kDayTextTop);
    return centred("September", layout::kMonthTextTop);
  }
  const Bitmap& Result() const { return screen_; }

 private:
  const std::vector<Picture>& pictures_;
  const Fonts& fonts_;
  Bitmap screen_;
};

// Result gives a reference into the mock, and push_back copies the bitmap before a temporary mock
// is gone.
std::vector<Bitmap> MockScreens(const std::vector<Picture>& pictures, const ArtSources& sources) {
  auto mock = [&] { return MockScreen(pictures, sources.fonts); };
  std::vector<Bitmap> screens;
  screens.push_back(mock().Put(layout::kStartupPicture, {0, 0}).Result());
  screens.push_back(mock()
                        .Put(layout::kStartupPicture, {0, 0})
                        .Put(layout::kContinueMissionPicture, {0, layout::kContinueBand.drawnAt})
                        .Result());
  screens.push_back(mock()
                        .Put(layout::kSelectMissionPicture, {0, 0})
                        .Put(layout::kMissionCards.FileOf(1),
                             {layout::kMissionCard.left, layout::kMissionCard.top})
                        .Result());

  MockScreen map = mock();
  map.Put(CountryMapFile(0), {layout::kMapPicture.left, layout::kMapPicture.top});
  map.Put(layout::kFreeAgentsPicture, {layout::kFreeAgentStrip.left, layout::kFreeAgentStrip.top});
  for (int i = 0; i < 11; ++i) {
    map.Put(layout::kSmallAgentPicture,
            {layout::kFirstFreeAgent.x + layout::kFreeAgentStep * i, layout::kFirstFreeAgent.y},
            true);
  }
  // Seven people at France's second location, their icons growing from its map point.
  Place at = sources.places[0].size() > 1 ? sources.places[0][1] : Place{"", 60, 100};
  // A country list with fewer than two places falls back to the point 60, 100. The icons fill rows
  // from the left: k = kUsualColumns is the first of the second row.
  for (int k = 0; k < 7; ++k) {
    const int cx = at.x + layout::kCellStep.x * (k % layout::kUsualColumns),
              cy = at.y + layout::kCellStep.y * (k / layout::kUsualColumns);
    // The frame lies one pixel outside the icon's rectangle on each side, and the box is drawn
    // first so that its white fill does not cover the icon.
    const Rect picture = layout::kCellPicture.Offset(cx, cy);
    map.Box({picture.left - 1, picture.top - 1, picture.right + 1, picture.bottom + 1})
        .Put(layout::kMapIcons.FileOf(k + 1), {cx, cy});
  }
  // The list receives a copy, so the dialog drawn next on the same mock leaves this screen as it
  // is.
  screens.push_back(map.Desk().Result());
  // The suspect dialog over the map: the whole portrait, the name on one line, the agents.
  map.Box({48, 48, 234, 200}).Box({48, 48, 234, 63}).Label({52, 50}, "Heavy surveillance");
  map.Box({55, 65, 97, 111}).Put(layout::kPortraits.FileOf(1), {56, 66});
  map.Label({105, 66}, "Anouk Verhaegen").Label({105, 84}, "Lille");
  map.Label({105, 98}, "Assigned agents");
  // The agents stand at x = 127, 145 and 163.
  for (int k = 0; k < 3; ++k) map.Put(layout::kSmallAgentFramedPicture, {127 + 18 * k, 112});
  screens.push_back(map.Result());

  // A paper of the trays on the desk: its photos stand down its right side, and its text, if
  // any, is kept left of them.
  auto paper = [&](const layout::PictureFile& sheet, int top,
                   const std::vector<std::string>& photos = {}, const char* text = nullptr) {
    // Takes at most two photos, one for each entry of `portraits`. Without a text nothing is
    // written, as for the newspapers and the empty tray. The desk goes on last, over any part of
    // the sheet that reaches under it.
    MockScreen screen = mock();
    screen.Put(layout::kBackgroundPicture, {0, 0}).Put(sheet, {layout::kSheetAt.x, top});
    const Point portraits[] = {layout::kActorPortraitAt, layout::kOtherPortraitAt};
    for (std::size_t i = 0; i < photos.size(); ++i) screen.Put(photos[i], portraits[i]);
    if (text) screen.Text(photos.empty() ? layout::kWideText : layout::kTextBesidePortraits, text);
    // The lambda returns a Bitmap by value, so the screen is copied before the local mock is
    // destroyed.
    return screen.Desk().Result();
  };
  screens.push_back(paper(layout::kFieldMemoPicture, layout::kSheetAt.y, {},
                          "8th September,\r\nRe: Anouk Verhaegen\r\n\r\nSeen leaving the harbour "
                          "office twice after dark. She carried a heavy case both times."));
  screens.push_back(paper(layout::kSurveillanceFaxPicture, layout::kSheetAt.y,
                          {layout::kPortraits.FileOf(1), layout::kPortraits.FileOf(2)},
                          "9th September,\r\nRe: Anouk Verhaegen\r\n\r\n\r\n\r\n\r\nCalled Dieter "
                          "Holzapfel from a public telephone."));
  screens.push_back(paper(layout::kDirectorMemoPicture, layout::kSheetAt.y, {},
                          "8th September,\r\n\r\nThe German Police captured some computer data "
                          "this morning in a raid in Berlin.  Take a look at it."));
  // A research finding: the subject's photo alone.
  screens.push_back(paper(layout::kRecordsFaxOfSubjectPicture, layout::kSheetAt.y,
                          {layout::kPortraits.FileOf(3)},
                          "10th September,\r\nRe: Anouk Verhaegen\r\n\r\n\r\n\r\n\r\nHas a "
                          "brother in the merchant navy."));
  screens.push_back(paper(layout::kAttackNewsPicture, layout::kNewsAt.y));
  screens.push_back(paper(layout::kArrestNewsPicture, layout::kNewsAt.y));
  screens.push_back(paper(layout::kEmptyTrayPicture, layout::kSheetAt.y));

  MockScreen arrest = mock();
  arrest.Put(layout::kBackgroundPicture, {0, 0}).Put(layout::kRequestPicture, {0, 0}, true);
  arrest.Text({2, 175, 230, 240},
              "The planner sets the target and the day. Often an older hand, careful on the "
              "telephone.",
              false);
  const char* labels[] = {"Planned by", "Financied by", "Supplied by", "Attacker"};
  for (int i = 0; i < 4; ++i) {
    // Rows are 25 pixels apart: the first box spans y 30 to 51 with its label at 35, the second 55
    // to 76 with its label at 60. The box is filled after the label, so a label reaching past x =
    // 80 would be cut there.
    arrest.Label({2, 35 + 25 * i}, labels[i]).Box({80, 30 + 25 * i, 230, 51 + 25 * i});
  }
  arrest.Box({130, 0, 230, 24})
      .Label({165, 6}, "Arrest")
      .Box({130, 145, 230, 166})
      .Label({134, 149}, "Planner");
  screens.push_back(arrest.Desk().Result());

  // Pasting the tall page at a negative y scrolls it: offset 1100 brings its row 1100 to the top
  // of the screen, which shows 320 rows.
  for (int offset : {0, 1100, 2201}) {
    screens.push_back(mock().Put(layout::kInstructionsPicture, {0, -offset}).Result());
  }
  return screens;
}

}  // namespace

Bitmap ContactSheet(const std::vector<Picture>& pictures, const ArtSources& sources) {
  const Fonts& fonts = sources.fonts;
  std::vector<Bitmap> screens = MockScreens(pictures, sources);
  // Lay out the screens, then every picture, in rows that wrap at the sheet's width.
  struct Placed {
    // Points into `screens` or `pictures`; neither may change until the sheet is drawn.
    const Bitmap* image;
    std::string label;
    Point at;
  };
  std::vector<Placed> placed;
  int x = kGap, y = kGap, row_height = 0;
  auto place = [&](const Bitmap& image, const std::string& label) {
    // A label wider than its picture widens the slot, so neighbouring labels do not run into each
    // other.
    int w = std::max(image.Width(), fonts.Width(kLabelFont, label));
    // The row's height must be added to y before it is reset, and the commas keep that order.
    // Screens 240 wide start at x = 12, 264, 516, 768 and 1020; the next would start at 1272 and
    // end past 1268, so it wraps, and y goes from 12 to 12 + 320 + 12 + 12 = 356.
    if (x + w > kSheetWidth - kGap) x = kGap, y += row_height + kLabel + kGap, row_height = 0;
    placed.push_back({&image, label, {x, y}});
    x += w + kGap;
    // Pictures count as at most 640 tall, which must match the cut made when they are drawn, or
    // rows would overlap or leave gaps.
    row_height = std::max(row_height, std::min(image.Height(), 640));
  };
  for (std::size_t i = 0; i < screens.size(); ++i)
    place(screens[i], "screen " + std::to_string(i + 1));
  // From here a slot of whatever width exceeds the limit, so the first picture wraps.
  x = kSheetWidth;  // pictures start on a new row
  for (const Picture& p : pictures) place(p.image, p.file);

  // y is the top of the last row, so its tallest picture, the label band and a closing gap
  // complete the height.
  Bitmap sheet(kSheetWidth, y + row_height + kLabel + kGap, gfx::Rgb(96, 96, 100));
  for (const Placed& p : placed) {
    // A smaller bitmap serves as the crop: a long picture such as the instructions page shows its
    // first 640 rows only.
    Bitmap shown(p.image->Width(), std::min(p.image->Height(), 640));
    Paste(shown, *p.image, {0, 0});
    Paste(sheet, shown, p.at);
    // The label follows the picture's own bottom edge, not the row's, so it stays next to a short
    // picture in a tall row.
    fonts.Draw(sheet, kLabelFont, {p.at.x, p.at.y + shown.Height() + 1}, p.label, kPaper);
  }
  return sheet;
}

}  // namespace morvane::art
