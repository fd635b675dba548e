#include "content/art/instructions_art.h"

#include <string>
#include <string_view>

#include "content/art/draw.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/art/sources.h"
#include "ui/layout/asset_manifest.h"
#include "ui/layout/desk_layout.h"

namespace morvane::art {
namespace {

constexpr int kWidth = 240, kHeight = 2520;
constexpr int kLeft = 10, kRight = 218;  // the scroll bar covers x >= 225
constexpr Font kBody{Typeface::kSans, 10};
constexpr Font kHeading{Typeface::kSerifBold, 14};

void Heading(Bitmap& c, const Fonts& fonts, int& y, std::string_view text) {
  y += 16;
  fonts.Draw(c, kHeading, {kLeft, y}, text, kNavy);
  y += fonts.LineHeight(kHeading);
  Line(c, {kLeft, y}, {kRight, y}, kNavy);
  y += 6;
}

void Framed(Bitmap& c, const Bitmap& picture, int& y) {
  int x = (kLeft + kRight - picture.Width()) / 2;
  FillRect(c, {x + 2, y + 2, x + picture.Width() + 2, y + picture.Height() + 2}, kPaperEdge);
  Paste(c, picture, {x, y});
  FrameRect(c, {x - 1, y - 1, x + picture.Width() + 1, y + picture.Height() + 1}, kInk);
  y += picture.Height() + 10;
}

// The desk bar with its icons and the labels under them, in two rows, since the whole bar is
// wider than the guide's column: the four tools on the left, then the calendar and the
// briefcase.
void IconRow(Bitmap& c, const std::vector<Picture>& pictures, int& y) {
  constexpr int kBarHeight = 68;  // down to below the labels
  const Bitmap& desk = FindPicture(pictures, layout::kDeskPicture.name.Utf8());
  struct Icon {
    const layout::PictureFile* file;
    gfx::Point at;
  };
  constexpr Icon kIcons[] = {
      {&layout::kDeskGlobePicture, layout::kGlobeAt},
      {&layout::kDeskAgentPicture, layout::kAgentAt},
      {&layout::kDeskMemoPicture, layout::kMemoTrayAt},
      {&layout::kDeskDispatchPicture, layout::kDispatchTrayAt},
      {&layout::kDeskNewDayPicture, layout::kNewDayAt},
      {&layout::kDeskOptionsPicture, layout::kOptionsAt},
  };
  // The first row reaches past the dispatch tray to the end of its label.
  constexpr int kFirstRowEnd = 148;
  constexpr Rect kRows[] = {{0, 0, kFirstRowEnd, kBarHeight}, {144, 0, 232, kBarHeight}};
  for (const Rect& row : kRows) {
    Bitmap bar = Crop(desk, row);
    for (const Icon& icon : kIcons) {
      if (icon.at.x >= row.left && icon.at.x < row.right) {
        Paste(bar, FindPicture(pictures, icon.file->name.Utf8()),
              {icon.at.x - row.left, icon.at.y - layout::kDeskBar.top});
      }
    }
    // Each row shows only its own icons and labels: the first row's edge of calendar and
    // the second row's end of the dispatch label are wood.
    if (row.left == 0) WoodGrain(bar, {144, 0, kFirstRowEnd, 55}, 7);
    if (row.left != 0) WoodGrain(bar, {0, 55, kFirstRowEnd - row.left, kBarHeight}, 7);
    Framed(c, bar, y);
  }
  y -= 4;
}

// A sketch of the suspect file as it opens over the map.
Bitmap DialogSketch(const ArtSources& sources, const std::vector<Picture>& pictures) {
  const Fonts& fonts = sources.fonts;
  constexpr Color kDialogFace = gfx::Rgb(236, 236, 232);
  Bitmap c(186, 130, kDialogFace);
  FillRect(c, {0, 0, 186, 14}, kNavy);
  fonts.Draw(c, {Typeface::kSansBold, 9}, {4, 2}, "Moderate surveillance", kPaper);
  Paste(c, FindPicture(pictures, layout::kPortraits.FileOf(5)), {6, 18});
  fonts.Draw(c, {Typeface::kSansBold, 11}, {54, 18}, PersonAt(sources, 4).name, kInk);
  fonts.Draw(c, {Typeface::kSans, 9}, {54, 34}, "Assigned agents", kInk);
  for (int i = 0; i < 2; ++i)
    Paste(c, FindPicture(pictures, layout::kSmallAgentFramedPicture.name.Utf8()),
          {140 + 18 * i, 30});
  const char* buttons[] = {"View dossier", "More agents", "Less agents"};
  for (int i = 0; i < 3; ++i) {
    Rect b{104, 72 + 19 * i, 180, 88 + 19 * i};
    FillRect(c, b, gfx::Rgb(222, 222, 218));
    Bevel(c, b, kPaper, kInkSoft);
    fonts.Draw(c, {Typeface::kSans, 9}, {142, b.top + 3}, buttons[i], kInk, Align::kCenter);
  }
  // The group's frame breaks for its title, as the dialog draws it.
  constexpr Font kGroupTitle{Typeface::kSans, 9};
  FrameRect(c, {6, 68, 98, 126}, kInkSoft);
  FillRect(c, {8, 66, 12 + fonts.Width(kGroupTitle, "Agent activity"), 70}, kDialogFace);
  fonts.Draw(c, kGroupTitle, {10, 64}, "Agent activity", kInk);
  const char* choices[] = {"Tracking", "Research", "Both"};
  for (int i = 0; i < 3; ++i) {
    FrameEllipse(c, {12, 78 + 15 * i, 20, 86 + 15 * i}, kInk);
    if (i == 0) FillRect(c, {15, 81, 17, 83}, kInk);
    fonts.Draw(c, {Typeface::kSans, 9}, {26, 77 + 15 * i}, choices[i], kInk);
  }
  Bevel(c, c.Bounds(), kPaper, kInkSoft);
  return c;
}

Bitmap MapSketch(const std::vector<Picture>& pictures) {
  Bitmap c = Crop(FindPicture(pictures, CountryMapFile(0)), {20, 40, 206, 170});
  for (int k = 0; k < 4; ++k) {
    int x = 30 + 17 * k, y = 60;
    FrameRect(c, {x - 1, y - 1, x + 17, y + 22}, kInk);
    Paste(c, FindPicture(pictures, layout::kMapIcons.FileOf(k + 10)), {x, y});
  }
  return c;
}

// The top of a surveillance fax with its subject's photograph, as the reader shows it.
Bitmap FaxSketch(const std::vector<Picture>& pictures) {
  Bitmap fax = FindPicture(pictures, layout::kSurveillanceFaxPicture.name.Utf8());
  Paste(fax, FindPicture(pictures, layout::kPortraits.FileOf(12)), {120, 45});
  return Crop(fax, {0, 0, 180, 100});
}

Bitmap Reduced(const Bitmap& src, int step) {
  Bitmap out(src.Width() / step, src.Height() / step);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) Plot(out, x, y, PixelAt(src, x * step, y * step));
  }
  return out;
}

// A picture of the guide, by its name in brackets; an unknown name shows nothing.
void GuidePicture(Bitmap& c, const ArtSources& sources, const std::vector<Picture>& pictures,
                  std::string_view name, int& y) {
  if (name == "desk bar") IconRow(c, pictures, y);
  if (name == "map") Framed(c, MapSketch(pictures), y);
  if (name == "dialog") Framed(c, DialogSketch(sources, pictures), y);
  if (name == "fax") Framed(c, FaxSketch(pictures), y);
  if (name == "news")
    Framed(c, Reduced(FindPicture(pictures, layout::kArrestNewsPicture.name.Utf8()), 2), y);
}

// A paragraph's text with each \n of the guide made a line break.
std::string LineBreaks(std::string_view text) {
  std::string out;
  for (std::size_t at; (at = text.find("\\n")) != std::string_view::npos;
       text.remove_prefix(at + 2))
    out.append(text.substr(0, at)).push_back('\n');
  return out.append(text);
}

// Notes a block of the guide as the speech says it, on a line of its own after the row it starts
// at: "48 Your desk."
void Spoken(std::string* words, int top, std::string_view text) {
  if (!words) return;
  std::string line = std::to_string(top) + " ";
  for (char ch : text) line.push_back(ch == '\n' ? ' ' : ch);
  if (!line.ends_with('.') && !line.ends_with(':')) line.push_back('.');
  *words += line + "\n";
}

// Draws the guide into `c`, noting what each block says into `words` if given.
void LayOutGuide(Bitmap& c, const ArtSources& sources, const std::vector<Picture>& pictures,
                 std::string* words) {
  const Fonts& fonts = sources.fonts;
  // A typed manual: a red margin rule and the emblem at its head.
  Line(c, {kLeft - 4, 0}, {kLeft - 4, kHeight - 1}, Mix(kCream, kStampRed, 90));
  Emblem(c, {kLeft, 8, kLeft + 34, 42});
  fonts.Draw(c, {Typeface::kSerifBold, 22}, {kLeft + 42, 8}, "How to play", kInk);
  fonts.Draw(c, {Typeface::kSans, 9}, {kLeft + 43, 32}, "Field guide for the desk officer",
             kInkSoft);
  int y = 48;
  for (const std::string& line : sources.guide) {
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with("= ")) {
      Spoken(words, y + 16, std::string_view(line).substr(2));
      Heading(c, fonts, y, std::string_view(line).substr(2));
    } else if (line.starts_with('[') && line.ends_with(']')) {
      GuidePicture(c, sources, pictures, std::string_view(line).substr(1, line.size() - 2), y);
    } else {
      Spoken(words, y, LineBreaks(line));
      y = fonts.DrawWrapped(c, kBody, {kLeft, y, kRight, kHeight}, LineBreaks(line), kInk) + 8;
    }
  }
  // The foot of the guide closes with the emblem, whatever room the text left.
  Emblem(c, {(kLeft + kRight) / 2 - 20, kHeight - 60, (kLeft + kRight) / 2 + 20, kHeight - 20});
}

}  // namespace

Bitmap Instructions(const ArtSources& sources, const std::vector<Picture>& pictures) {
  Bitmap c(kWidth, kHeight, kCream);
  LayOutGuide(c, sources, pictures, nullptr);
  return c;
}

std::string InstructionsWords(const ArtSources& sources, const std::vector<Picture>& pictures) {
  Bitmap scratch(kWidth, kHeight, kCream);
  std::string words =
      "# What the speech says of instructions.bmp: each block of the guide, after the row of\n"
      "# the picture it starts at.\n";
  LayOutGuide(scratch, sources, pictures, &words);
  return words;
}

}  // namespace morvane::art
