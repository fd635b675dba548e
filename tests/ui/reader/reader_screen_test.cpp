// The reader: memos and dispatches read one at a time, each in its layout, until the family runs
// out and the map comes back.

#include <algorithm>

#include "platform/gfx/shared_font.h"
#include "tests/e2e/reader_arrest_fixture.h"
#include "tests/support/shipped_fonts.h"
#include "tests/support/widest_name.h"
#include "ui/layout/desk_layout.h"
#include "ui/reader/reader_layouts.h"

namespace morvane::testing {
namespace {

// Closes the "Re:" line and leaves four blank lines under it, so a dispatch's text starts well
// below its heading. A starting lead has two breaks there, one blank line.
constexpr std::u16string_view kFiveBreaks = u"\r\n\r\n\r\n\r\n\r\n";
// The trays' pictures on the desk.
constexpr gfx::Rect kMemoTray{layout::kMemoTrayAt.x, layout::kMemoTrayAt.y,
                              layout::kMemoTrayRect.right, layout::kMemoTrayRect.bottom};
// Short of the date, whose month name reaches into the tray.
constexpr gfx::Rect kDispatchTray{layout::kDispatchTrayAt.x, layout::kDispatchTrayAt.y,
                                  layout::kDateRect.left, layout::kDispatchTrayRect.bottom};

// The tests compare two games: the model held by the fixture, which supplies the expected texts,
// dates and portraits, and the one played by a script of taps and shots. A test takes its events
// from the model, or edits them there, builds the script, runs it, and only then reads the shots
// by the names the script gave them. The two games must agree on the log, or every comparison with
// an event's text fails.
class ReaderScreenTest : public ModelMissionTest {
 protected:
  // Taken from the model by id, so the expected picture stays right if the data gives that person
  // another portrait.
  std::u16string_view Portrait(std::int32_t id) const { return game_->PersonAt(id).portrait; }

  // The heading of a lead or a dispatch: the date and the person it is about.
  std::u16string Regarding(const Event& e) const {
    // The appends work on the temporary date and hand back a reference to it; returning by value
    // copies the finished string before the temporary is gone.
    return Date(e.day).append(u",\r\nRe: ").append(game_->PersonAt(e.actor).name);
  }
};

TEST_F(ReaderScreenTest, BriefingThenStartingLeadsInOrderThenTheMapWithAnEmptyMemoTray) {
  // A copy, because the pointers gathered below point into it and must stay good until the last
  // comparison.
  const std::vector<Event> log = Game().log.events;
  std::vector<const Event*> memos;
  for (const Event& e : log) {
    if (IsMemoKind(e.kind)) memos.push_back(&e);
  }
  // The briefing and at least two leads. With fewer, the loop over leads could pass without having
  // shown that one lead follows another.
  ASSERT_GE(memos.size(), 3u);
  ASSERT_EQ(memos[0]->kind, kMemoText);

  std::string script =
      std::string(kStartFirstMission) + "shot before.png\n" + std::string(kOpenMemos);
  // Each memo is shot before it is tapped away, so the last tap is the one that leaves the reader.
  // With three memos: shot, tap, shot, tap, shot, tap, and after.png shows what follows the third.
  for (std::size_t i = 0; i < memos.size(); ++i) {
    script += "shot memo" + std::to_string(i) + ".png\n" + std::string(kReaderTap);
  }
  script += "shot after.png\n";
  RunResult run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const Event& briefing = *memos[0];
  // The briefing is about no person, so its heading is the date alone, then one blank line and the
  // text.
  EXPECT_TRUE(Shows(Shot("memo0.png"),
                    Expected({{u"memo2.bmp", SheetAt(ui::ReaderLayout::kMemo)}},
                             Date(briefing.day).append(u",\r\n\r\n").append(briefing.text),
                             TextIn(ui::ReaderLayout::kMemo)),
                    kScreen));
  for (std::size_t i = 1; i < memos.size(); ++i) {
    const Event& lead = *memos[i];
    ASSERT_EQ(lead.kind, kStartingLead);
    // Starts from 1 because memo 0 is the briefing. A lead differs from it in the sheet, the text
    // box and the "Re:" line.
    EXPECT_TRUE(Shows(Shot("memo" + std::to_string(i) + ".png"),
                      Expected({{u"memo1.bmp", SheetAt(ui::ReaderLayout::kStartingLead)}},
                               Regarding(lead).append(u"\r\n\r\n").append(lead.text),
                               TextIn(ui::ReaderLayout::kStartingLead)),
                      kScreen))
        << "starting lead " << i;
  }

  // Only the tray's part of the screen is compared; the rest of the desk does not matter to this
  // check.
  EXPECT_TRUE(Shows(Shot("before.png"), Picture(u"desk_memo.bmp"), kMemoTray, layout::kMemoTrayAt));
  gfx::Bitmap after = Shot("after.png");
  EXPECT_TRUE(Shows(after, Picture(u"desk_memo_empty.bmp"), kMemoTray, layout::kMemoTrayAt));
  EXPECT_FALSE(Shows(after, Picture(u"background.bmp"), kScreen)) << "the map is back";

  std::vector<std::string> sounds = Sounds(run);
  // The order counts as well as the number. With three memos the whole list is newday, click,
  // click, three paper flips and a closing click, seven sounds in all.
  std::vector<std::string> expected = {"newday.wav", "click.wav", "click.wav"};
  expected.insert(expected.end(), memos.size(), "flip_paper.wav");
  expected.push_back("click.wav");
  EXPECT_EQ(sounds, expected);
}

TEST_F(ReaderScreenTest, DispatchesShowFaxesByParityPortraitsAndOnlyObservedEvents) {
  // Comes before the appends: it clears the starting leads out of the way, and called later it
  // would mark the new dispatches read too.
  MarkEverythingRead();
  GameState& game = Game();
  game.day = 5;
  // The unobserved call goes in first on purpose. If the reader did not skip it, it would take
  // d0.png and push each of the others one shot later.
  AppendEvent(game, false, kCall, u"Called nobody we saw", 3, 4, 0);
  AppendEvent(game, true, kResearchFinding, u"Has a sister in Lyon.", 7, 0, 0);
  AppendEvent(game, true, kResearchFinding, u"Owes money to a bank.", 12, 0, 0);
  AppendEvent(game, true, kCall, u"Called the other one", 20, 33, 0);
  const std::vector<Event>& log = game.log.events;
  // Counted from the end, since the starting events come first in the log. The references are
  // taken after the last append because a growing vector may move its elements.
  const Event& finding7 = log[log.size() - 3];
  const Event& finding12 = log[log.size() - 2];
  const Event& call = log.back();

  std::string script = SaveAndLoadScript("dispatches.VQM") + std::string(kOpenDispatches) +
                       "shot d0.png\n" + std::string(kReaderTap) + "shot d1.png\n" +
                       std::string(kReaderTap) + "shot d2.png\n" + std::string(kReaderTap) +
                       "shot after.png\n";
  RunResult run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  // Person 7 is odd, which gives fax1. The last two arguments of the append are 0, and 0 is a real
  // person's id, yet a finding shows the actor's portrait alone.
  EXPECT_TRUE(Shows(Shot("d0.png"),
                    Expected({{u"fax1_subject.bmp", SheetAt(ui::ReaderLayout::kFinding)},
                              {Portrait(7), layout::kActorPortraitAt}},
                             Regarding(finding7).append(kFiveBreaks).append(finding7.text),
                             TextIn(ui::ReaderLayout::kFinding)),
                    kScreen));
  // The same layout for an even id: 12 gives fax2.
  EXPECT_TRUE(Shows(Shot("d1.png"),
                    Expected({{u"fax2_subject.bmp", SheetAt(ui::ReaderLayout::kFinding)},
                              {Portrait(12), layout::kActorPortraitAt}},
                             Regarding(finding12).append(kFiveBreaks).append(finding12.text),
                             TextIn(ui::ReaderLayout::kFinding)),
                    kScreen));
  // The actor's id picks the sheet: 20 is even, so fax2, although the other person, 33, is odd. A
  // contact uses the sheet without "subject" in its name and shows both portraits.
  EXPECT_TRUE(Shows(Shot("d2.png"),
                    Expected({{u"fax2.bmp", SheetAt(ui::ReaderLayout::kContact)},
                              {Portrait(20), layout::kActorPortraitAt},
                              {Portrait(33), layout::kOtherPortraitAt}},
                             Regarding(call).append(kFiveBreaks).append(call.text),
                             TextIn(ui::ReaderLayout::kContact)),
                    kScreen));
  EXPECT_TRUE(Shows(Shot("after.png"), Picture(u"desk_memo_empty.bmp"), kDispatchTray,
                    layout::kDispatchTrayAt));
}

// The widest name and a long text wrap beside the portraits, never over them.
TEST_F(ReaderScreenTest, NoTextCrossesAPortraitForTheWidestName) {
  MarkEverythingRead();
  GameState& game = Game();
  const std::u16string widest = WidestName(game, {"Arial", -10, 0});
  // The first three are the actors named in the headings and 33 is the other party, so every
  // dispatch below carries the widest name.
  for (std::int32_t id : {7, 12, 20, 33}) game.PersonAt(id).SetName(widest);
  const std::u16string_view text =
      u"Withdrew a large sum in cash from an account abroad and paid a rented garage outside "
      u"the city for three months ahead, under a name that was not the subject's own.";
  AppendEvent(game, true, kResearchFinding, text, 7, 0, 0);
  AppendEvent(game, true, kResearchFinding, text, 12, 0, 0);
  AppendEvent(game, true, kCall, text, 20, 33, 0);

  // Three dispatches need only two taps between them; the run ends with the call still on screen.
  RunResult run =
      Run(SaveAndLoadScript("widest.VQM") + std::string(kOpenDispatches) + "shot f7.png\n" +
          std::string(kReaderTap) + "shot f12.png\n" + std::string(kReaderTap) + "shot call.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  // Where each portrait stands, as large as a portrait.
  const gfx::Rect portrait = Picture(Portrait(7)).Bounds();
  // The bounds of person 7's picture, moved to each place, serve for 12, 20 and 33 as well, so the
  // checks count on portraits of one size.
  const gfx::Rect actorFrame =
      portrait.Offset(layout::kActorPortraitAt.x, layout::kActorPortraitAt.y);
  const gfx::Rect otherFrame =
      portrait.Offset(layout::kOtherPortraitAt.x, layout::kOtherPortraitAt.y);
  for (auto [shot, id] : {std::pair{"f7.png", 7}, std::pair{"f12.png", 12}}) {
    gfx::Bitmap finding = Shot(shot);
    // The frame must match the portrait pixel for pixel, so a single letter running into it fails
    // the test.
    EXPECT_TRUE(Shows(finding, Picture(Portrait(id)), actorFrame, layout::kActorPortraitAt))
        << shot;
    // The finding's sheet has no second frame, and no text reaches where it was.
    EXPECT_TRUE(Shows(finding,
                      Expected({{id % 2 ? u"fax1_subject.bmp" : u"fax2_subject.bmp",
                                 SheetAt(ui::ReaderLayout::kFinding)}}),
                      otherFrame))
        << shot;
  }
  gfx::Bitmap call = Shot("call.png");
  EXPECT_TRUE(Shows(call, Picture(Portrait(20)), actorFrame, layout::kActorPortraitAt));
  EXPECT_TRUE(Shows(call, Picture(Portrait(33)), otherFrame, layout::kOtherPortraitAt));
}

TEST_F(ReaderScreenTest, AnEmptyFamilyReturnsToTheMapAndANewsPictureShowsAlone) {
  MarkEverythingRead();
  // The event's text is the name of the picture to show, and -1 stands where an actor would, as
  // the news is about no one.
  AppendEvent(Game(), true, kNewsPicture, u"news_attack.bmp", -1, 0, 0);

  // The memo tray is opened straight after the empty dispatch tray with no tap between, which
  // works only if the reader has already given way to the map.
  std::string script = SaveAndLoadScript("news.VQM") + "shot loaded.png\n" +
                       std::string(kOpenDispatches) + "shot no_dispatch.png\n" +
                       std::string(kOpenMemos) + "shot news.png\n" + std::string(kReaderTap) +
                       "shot after.png\n";
  RunResult run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  gfx::Bitmap loaded = Shot("loaded.png");
  gfx::Bitmap noDispatch = Shot("no_dispatch.png");
  EXPECT_TRUE(Shows(noDispatch, loaded, {0, 0, 240, 320})) << "still the map, trays unchanged";
  // News belongs to the memo family: its tray is full while the dispatch tray has nothing to open.
  EXPECT_TRUE(Shows(noDispatch, Picture(u"desk_memo.bmp"), kMemoTray, layout::kMemoTrayAt));
  // No text is expected, neither date nor heading; the picture named by the event is the whole
  // sheet.
  EXPECT_TRUE(Shows(Shot("news.png"),
                    Expected({{u"news_attack.bmp", SheetAt(ui::ReaderLayout::kNews)}}), kScreen));
  EXPECT_TRUE(
      Shows(Shot("after.png"), Picture(u"desk_memo_empty.bmp"), kMemoTray, layout::kMemoTrayAt));
  // Load, then the dispatch tray: to the reader and straight back.
  EXPECT_EQ(Sounds(run), (std::vector<std::string>{"click.wav", "click.wav", "click.wav",
                                                   "click.wav", "flip_paper.wav", "click.wav"}));
}

TEST_F(ReaderScreenTest, TheAttackOpensTheReaderOnItsNewsAndMemosThenTheMapReturns) {
  GameState& game = Game();
  // Counted before the model moves on, since the attack adds memos of its own. The script has to
  // tap exactly this many away to be back on the map for the first new day.
  std::size_t memosAtStart = 0;
  for (const Event& e : game.log.events) memosAtStart += IsMemoKind(e.kind) ? 1 : 0;
  // Counts the steps that return false; the step that brings the attack ends the loop uncounted.
  // If the attack comes on the eleventh step, days is 10.
  std::int32_t days = 0;
  while (!DayStep(game)) ++days;
  const std::vector<Event>& log = game.log.events;
  ASSERT_EQ(log[log.size() - 3].kind, kNewsPicture);

  std::string script = std::string(kStartFirstMission) + std::string(kOpenMemos);
  for (std::size_t i = 0; i < memosAtStart; ++i) script += kReaderTap;
  // Runs to days inclusive, to take in the attack's own step: with days at 10 it presses eleven
  // times. The script then shoots at once, without opening the memo tray, because the reader must
  // come up by itself.
  for (std::int32_t i = 0; i <= days; ++i) script += kNewDay;
  script += "shot news.png\n" + std::string(kReaderTap) + "shot memo1.png\n" +
            std::string(kReaderTap) + "shot memo2.png\n" + std::string(kReaderTap) +
            "shot after.png\n";
  RunResult run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  EXPECT_TRUE(Shows(Shot("news.png"),
                    Expected({{u"news_attack.bmp", SheetAt(ui::ReaderLayout::kNews)}}), kScreen));
  EXPECT_TRUE(Shows(Shot("memo1.png"), ExpectedMemo(log[log.size() - 2]), kScreen));
  EXPECT_TRUE(Shows(Shot("memo2.png"), ExpectedMemo(log.back()), kScreen));
  EXPECT_TRUE(
      Shows(Shot("after.png"), Picture(u"desk_memo_empty.bmp"), kMemoTray, layout::kMemoTrayAt));
  // The attack's day takes no new-day sound; the reader comes up, and the map after the last memo.
  std::vector<std::string> sounds = Sounds(run);
  // Guards the step back of five from the end just below.
  ASSERT_GE(sounds.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(sounds.end() - 5, sounds.end()),
            (std::vector<std::string>{"click.wav", "flip_paper.wav", "flip_paper.wav",
                                      "flip_paper.wav", "click.wav"}));
  // One for the start of the mission and one for each day without an attack: eleven sounds when
  // days is 10.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "newday.wav"), 1 + days);
}

// With the log full, the verdict's memos find no room: the reader comes up on the empty tray,
// and a tap there changes nothing.
TEST_F(ReaderScreenTest, ATapOnTheEmptyTrayPlaysNothingAndChangesNothing) {
  GameState& game = Game();
  while (game.log.events.size() < EventLog::kCapacity) {
    AppendEvent(game, true, kMemoText, u"filler", -1, 0, 0);
  }
  // Only after the filling: the fillers are memos, and left unread they would be shown in place of
  // the empty tray.
  MarkEverythingRead();
  // Only person 0 in sight: the names remembered from start-up (person 0) stand preselected, so
  // a change of the role selector enables the arrest.
  for (Agent& agent : game.agents) agent = {0, kFree};
  // Follows the loop, which resets every agent and would undo the assignment.
  AssignWatchers(game.agents, game.PersonAt(0), 1);

  // The arrest screen, Planner picked again from the role selector (a change all the same),
  // and Arrest.
  std::string script = SaveAndLoadScript("full.VQM") + kOpenArrest + PickRole(0) +
                       Control(ui::kArrestButtonId) + "shot empty.png\n" + std::string(kReaderTap) +
                       "shot tapped.png\n";
  RunResult run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  gfx::Bitmap empty = Shot("empty.png");
  EXPECT_TRUE(
      Shows(empty, Expected({{u"emptytray.bmp", SheetAt(ui::ReaderLayout::kEmptyTray)}}), kScreen));
  // The two whole screens must be equal, so the tap neither closes the reader nor turns to
  // anything.
  EXPECT_EQ(empty, Shot("tapped.png"));
  // Load, arrest screen, then the map and the reader after the verdict; the tap adds nothing.
  EXPECT_EQ(Sounds(run),
            (std::vector<std::string>{"click.wav", "click.wav", "click.wav", "click.wav"}));
}

// A memo of the longest text an event holds, in many short lines: the sheet shows the lines
// its box holds whole, and nothing of the next one at its foot.
TEST_F(ReaderScreenTest, AFullTextShowsOnlyWholeLines) {
  // The loop adds six characters at a time and stops at 294, after 49 lines; the resize then adds
  // five x's as a fiftieth line to reach 299 exactly.
  constexpr std::size_t kLongest = 299;
  std::u16string text;
  while (text.size() + 6 <= kLongest) text += u"Line\r\n";
  text.resize(kLongest, u'x');
  Event* briefing = nullptr;
  for (Event& e : Game().log.events) {
    // Keeps the first match, as the briefing is the memo the reader opens on.
    if (e.kind == kMemoText && !briefing) briefing = &e;
  }
  ASSERT_TRUE(briefing);
  briefing->text.Assign(text);
  // Shows that the event took the text uncut; a shortened one would make this a lesser case than
  // the longest.
  ASSERT_EQ(briefing->text.View().size(), kLongest);
  // Nothing is marked read in this test, because the briefing itself has to be waiting in the
  // tray.
  RunResult run = Run(SaveAndLoadScript("long.VQM") + std::string(kOpenMemos) + "shot memo.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const gfx::Font* font = gfx::SharedFont(testing::ShippedFonts(), gfx::FontSpec{"Arial", -10, 0});
  ASSERT_TRUE(font);
  const gfx::Rect box = ui::LookOf(ui::ReaderLayout::kMemo).textRect;
  // Whole division drops the part line. A box 100 high with lines of 12 would hold 8, leaving a
  // foot of 4.
  const int whole = box.Height() / font->LineHeight();
  // Without a remainder the foot would be empty, and the check on it would prove nothing.
  ASSERT_GT(box.Height() % font->LineHeight(), 0) << "a line would be cut at the foot";
  // The strip below the last whole line, across the full width of the box; the first pixels of a
  // cut line would land here.
  const gfx::Rect foot{box.left, box.top + whole * font->LineHeight(), box.right, box.bottom};
  const gfx::Bitmap shot = Shot("memo.png");
  EXPECT_TRUE(Shows(shot, Expected({{u"memo2.bmp", SheetAt(ui::ReaderLayout::kMemo)}}), foot));
  // The line just above the foot must differ from the bare sheet. Otherwise a memo with no text at
  // all, or one that stopped early, would pass the check on the foot.
  EXPECT_FALSE(Shows(shot, Expected({{u"memo2.bmp", SheetAt(ui::ReaderLayout::kMemo)}}),
                     {foot.left, foot.top - font->LineHeight(), foot.right, foot.top}))
      << "the last whole line is shown";
}

}  // namespace
}  // namespace morvane::testing
