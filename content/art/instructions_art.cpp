#include "content/art/instructions_art.h"

#include "content/art/draw.h"
#include "content/art/palette.h"
#include "content/art/props.h"

namespace morvane::art {
namespace {

constexpr int kWidth = 240, kHeight = 2520;
constexpr int kLeft = 10, kRight = 218;  // the scroll bar covers x >= 225
constexpr Font kBody{Typeface::kSans, 10};
constexpr Font kHeading{Typeface::kSerifBold, 14};

// A guide is a list of blocks laid out top to bottom.
struct Block {
  enum Kind { kHeading, kText, kPicture, kIconRow } kind;
  const char* text = "";
  const char* picture = "";  // kPicture: a picture file; kIconRow: unused
};

constexpr Block kGuide[] = {
    {Block::kHeading, "Your desk"},
    {Block::kText,
     "You run the counter-terrorism desk. In every mission a cell of four is hiding among "
     "seventy-six people of one country: a planner, a financier, a supplier and an attacker. "
     "The planner wakes the financier, the financier the supplier, the supplier the attacker, "
     "who then travels to the target and strikes. Name all four and arrest them before that "
     "day comes. You never have more than forty-one days."},
    {Block::kHeading, "Choosing a mission"},
    {Block::kText,
     "Tap New mission on the title page. Each file shows its country, what the briefing says "
     "of the target and the first day. Tap Next mission to leaf through the twenty-two files, "
     "and tap the file itself to take the case."},
    {Block::kHeading, "The desk bar"},
    {Block::kText, "Along the bottom of the screen lie your tools:"},
    {Block::kIconRow},
    {Block::kText,
     "The globe shows the map. The personnel file opens the arrest warrant. The two trays hold "
     "memos and dispatches; a tray with paper in it has something unread. Tap the calendar to "
     "end the day. The briefcase takes you to the title page, where you can save, load or "
     "continue."},
    {Block::kHeading, "The map"},
    {Block::kPicture, "", "map"},
    {Block::kText,
     "The map shows the six towns of the country. Everyone you watch, and everyone your "
     "watchers saw today, stands in a small frame beside their town. The strip at the bottom "
     "shows your free agents: sixteen in all."},
    {Block::kHeading, "A suspect's file"},
    {Block::kPicture, "", "dialog"},
    {Block::kText,
     "Tap a face on the map to open the file. More agents puts one of your free agents on the "
     "person, Less agents takes one away; five is the most. Choose what they do: Tracking "
     "watches calls, meetings and journeys; Research digs into the person's past; Both shares "
     "the agents between the two. The choice takes effect when the file is closed. View "
     "dossier reads back everything observed about the person."},
    {Block::kHeading, "A day at the desk"},
    {Block::kText,
     "Each new day everyone goes about their business: calls, meetings, trips to other towns. "
     "A watcher sees only part of it, and more watchers see more. What they see arrives as "
     "dispatches; research results arrive as faxes with a photograph. Memos bring the briefing "
     "and tips about places. Tap a paper to put it aside and read the next."},
    {Block::kPicture, "", "fax"},
    {Block::kHeading, "Following the trail"},
    {Block::kText,
     "A person your watchers saw today appears on the map even without an agent: put an agent "
     "on them before they vanish again. Cell members call and meet each other in the order of "
     "the relay, so one suspect leads to the next. Research tells you about a person's past: "
     "travel, money, training, contacts. The same fact can point towards the cell or away "
     "from it."},
    {Block::kHeading, "The arrest"},
    {Block::kText,
     "When you know the four, tap the personnel file. Choose a name for each role from the "
     "people in sight, then tap Arrest. The role list under the names describes what each "
     "member of a cell usually does. Only if all four names are right is the cell broken; one "
     "wrong name warns the others, and the attack follows at once."},
    {Block::kPicture, "", "news"},
    {Block::kHeading, "Saving your work"},
    {Block::kText,
     "Tap the briefcase, then Save on the title page to keep the mission in a file. Load "
     "brings a saved mission back, and Continue mission returns to the desk."},
    {Block::kHeading, "Surveillance levels"},
    {Block::kText,
     "The title of a suspect's file tells how closely the person is covered:\n"
     "No agent: not under surveillance.\n"
     "One agent: very light surveillance.\n"
     "Two agents: moderate surveillance.\n"
     "Three agents: heavy surveillance.\n"
     "Four agents: very heavy surveillance.\n"
     "Five agents: complete surveillance."},
    {Block::kHeading, "Advice from the old hands"},
    {Block::kText,
     "Read the briefing first: it names the country and often the town in danger.\n\n"
     "Spread your watchers early, then gather them on the people who keep turning up.\n\n"
     "A call or a meeting between two suspects is worth more than any single report.\n\n"
     "Research takes days. Start it on a suspect as soon as you have one.\n\n"
     "Free agents do nothing. Keep all sixteen at work.\n\n"
     "Do not arrest on a hunch: one wrong name and the attack comes at once."},
    {Block::kHeading, "Good hunting"},
    {Block::kText, "Tap anywhere to close this guide."},
};

void Heading(Bitmap& c, const Fonts& fonts, int& y, const char* text) {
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
  const Bitmap& desk = FindPicture(pictures, "desk.bmp");
  struct Icon {
    const char* file;
    int x, dy;
  };
  constexpr Icon kIcons[] = {{"desk_globe.bmp", 0, 5},    {"desk_agent.bmp", 36, 5},
                             {"desk_memo.bmp", 72, 5},    {"desk_dispatch.bmp", 108, 5},
                             {"desk_newday.bmp", 144, 7}, {"desk_options.bmp", 190, 5}};
  // The first row reaches past the dispatch tray to the end of its label.
  constexpr int kFirstRowEnd = 148;
  constexpr Rect kRows[] = {{0, 0, kFirstRowEnd, kBarHeight}, {144, 0, 232, kBarHeight}};
  for (const Rect& row : kRows) {
    Bitmap bar = Crop(desk, row);
    for (const Icon& icon : kIcons) {
      if (icon.x >= row.left && icon.x < row.right)
        Paste(bar, FindPicture(pictures, icon.file), {icon.x - row.left, icon.dy});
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
  Paste(c, FindPicture(pictures, "a_5.bmp"), {6, 18});
  fonts.Draw(c, {Typeface::kSansBold, 11}, {54, 18}, PersonAt(sources, 4).name, kInk);
  fonts.Draw(c, {Typeface::kSans, 9}, {54, 34}, "Assigned agents", kInk);
  for (int i = 0; i < 2; ++i)
    Paste(c, FindPicture(pictures, "smallagent_framed.bmp"), {140 + 18 * i, 30});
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
  Bitmap c = Crop(FindPicture(pictures, "france.bmp"), {20, 40, 206, 170});
  for (int k = 0; k < 4; ++k) {
    int x = 30 + 17 * k, y = 60;
    FrameRect(c, {x - 1, y - 1, x + 17, y + 22}, kInk);
    Paste(c, FindPicture(pictures, "b_" + std::to_string(k + 10) + ".bmp"), {x, y});
  }
  return c;
}

// The top of a surveillance fax with its subject's photograph, as the reader shows it.
Bitmap FaxSketch(const std::vector<Picture>& pictures) {
  Bitmap fax = FindPicture(pictures, "fax1.bmp");
  Paste(fax, FindPicture(pictures, "a_12.bmp"), {120, 45});
  return Crop(fax, {0, 0, 180, 100});
}

Bitmap Reduced(const Bitmap& src, int step) {
  Bitmap out(src.Width() / step, src.Height() / step);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) Plot(out, x, y, PixelAt(src, x * step, y * step));
  }
  return out;
}

}  // namespace

Bitmap Instructions(const ArtSources& sources, const std::vector<Picture>& pictures) {
  const Fonts& fonts = sources.fonts;
  Bitmap c(kWidth, kHeight, kCream);
  // A typed manual: a red margin rule and the emblem at its head.
  Line(c, {kLeft - 4, 0}, {kLeft - 4, kHeight - 1}, Mix(kCream, kStampRed, 90));
  Emblem(c, {kLeft, 8, kLeft + 34, 42});
  fonts.Draw(c, {Typeface::kSerifBold, 22}, {kLeft + 42, 8}, "How to play", kInk);
  fonts.Draw(c, {Typeface::kSans, 9}, {kLeft + 43, 32}, "Field guide for the desk officer",
             kInkSoft);
  int y = 48;
  for (const Block& block : kGuide) {
    switch (block.kind) {
      case Block::kHeading:
        Heading(c, fonts, y, block.text);
        break;
      case Block::kText:
        y = fonts.DrawWrapped(c, kBody, {kLeft, y, kRight, kHeight}, block.text, kInk) + 8;
        break;
      case Block::kIconRow:
        IconRow(c, pictures, y);
        break;
      case Block::kPicture: {
        std::string what = block.picture;
        if (what == "map") Framed(c, MapSketch(pictures), y);
        if (what == "dialog") Framed(c, DialogSketch(sources, pictures), y);
        if (what == "fax") Framed(c, FaxSketch(pictures), y);
        if (what == "news") Framed(c, Reduced(FindPicture(pictures, "news_arrest.bmp"), 2), y);
        break;
      }
    }
  }
  // The foot of the guide closes with the emblem, whatever room the text left.
  Emblem(c, {(kLeft + kRight) / 2 - 20, kHeight - 60, (kLeft + kRight) / 2 + 20, kHeight - 20});
  return c;
}

}  // namespace morvane::art
