/*
 * Drives the game with scripts of taps, control clicks and screenshots, and checks how the dialog
 * for one person behaves. A test prepares a game state, joins script pieces into one string and
 * hands both to a run, whose exit code is asserted before any picture or save is read. What the
 * dialog shows is judged from pixels inside control rectangles. What it does to the game is judged
 * by applying the matching game functions to a loaded copy of the same start state and comparing
 * that with the mission the run saved.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/utf.h"
#include "tests/e2e/desk_fixture.h"
#include "tests/support/shipped_fonts.h"
#include "tests/support/widest_name.h"

namespace morvane::testing {
namespace {

using ui::SuspectControl;

class SuspectDialogTest : public DeskTest {
 protected:
  // Both sides are compared as mission text, so a difference anywhere in that text fails the test,
  // not just one in the dialog's person.
  void ExpectSaved(const std::string& file, const GameState& expected) {
    EXPECT_EQ(SavedFile(file), SavedMissionText(expected));
  }
};

// One script command, ended by its own newline so that pieces can be joined with + in the order
// they are to happen.
std::string Click(int control) {
  return "control " + std::to_string(control) + "\n";
}

// Takes the name without its extension, while Shot() wants it with ".png". A name used twice in
// one script would leave two shots claiming one file.
std::string Shoot(const std::string& name) {
  return "shot " + name + ".png\n";
}

// The start-up mission with one person, clear of the dialog, given `watchers` watchers and
// nothing else; a person without agents is put in sight as seen today.
struct OnePerson {
  // Must stay declared before id: members are initialized in declaration order, and id is found by
  // looking into *state.
  std::unique_ptr<GameState> state = StartUpGame();
  std::int32_t id = PersonClearOfTheDialog(*state);
  Person& person() const { return state->PersonAt(id); }
};

// Releases up to kAgentCount agents first, so the person ends with the number asked for whatever
// the start-up mission had assigned.
OnePerson WithWatchers(std::int32_t watchers) {
  OnePerson one;
  ReleaseAgents(one.state->agents, one.person(), kAgentCount);
  AssignWatchers(one.state->agents, one.person(), watchers);
  if (watchers == 0) one.person().seenToday = 1;
  return one;
}

// The top left 16 by 24 pixels of the slot's control, cut at the control's bottom if it is lower
// than 24.
gfx::Rect SlotIcon(int slot) {
  gfx::Rect r = DialogControl(ui::kFirstAgentSlot + slot);
  return {r.left, r.top, r.left + 16, std::min(r.bottom, r.top + 24)};
}

gfx::Rect RadioButtons() {
  return DialogControl(ui::kActivityGroup);
}

// The width of the light caption text on the caption bar.
int CaptionWidth(const gfx::Bitmap& shot) {
  // Starts with first and last crossed over, so that any light pixel sets both. With none the
  // result is not positive: a bar from 10 to 110 gives 9 - 110 + 1 = -100, which matches no
  // caption.
  gfx::Rect bar = CaptionText();
  int first = bar.right;
  int last = bar.left - 1;
  for (int y = bar.top; y < bar.bottom; ++y) {
    for (int x = bar.left; x < bar.right; ++x) {
      gfx::Color c = shot.At(x, y);
      // Light means that bits 16 to 23 and bits 8 to 15 are both above 128; the lowest byte is not
      // looked at.
      if (((c >> 16) & 0xff) > 128 && ((c >> 8) & 0xff) > 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return last - first + 1;
}

TEST_F(SuspectDialogTest, CaptionSlotsAndButtonsFollowTheAgentsFromNoneToFive) {
  constexpr std::array<std::u16string_view, 6> kCaptions = {
      u"Not under surveillance", u"Very light surveillance", u"Moderate surveillance",
      u"Heavy surveillance",     u"Very heavy surveillance", u"Complete surveillance"};
  OnePerson one = WithWatchers(0);
  // Counted while the person has no agents, so with t assigned the strip must show free - t.
  const int free = CountFreeAgents(one.state->agents);
  std::string script = TapPerson(*one.state, one.id) + Shoot("t0");
  // Six pictures come from one run: t0 before any click, then t1 to t5, each taken after one more
  // agent was added.
  for (int t = 1; t <= 5; ++t) script += Click(ui::kMoreAgents) + Shoot("t" + std::to_string(t));
  // More agents is disabled at five; Less agents clears the fifth slot.
  script += Click(ui::kMoreAgents) + Shoot("five_again") + Click(ui::kLessAgents) +
            Shoot("four_again") + CloseBoxTap() + LeaveAndSave("after.VQM");
  auto run = RunFrom(*one.state, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  auto captionFont = gfx::Font::Create(
      testing::ShippedFonts(),
      {"Tahoma", gfx::FontHeightForPoints(8, gfx::kPixelsPerInch), gfx::kBoldWeight});
  ASSERT_TRUE(captionFont);
  const gfx::Rect more = DialogControl(ui::kMoreAgents);
  const gfx::Rect less = DialogControl(ui::kLessAgents);
  const gfx::Bitmap none = Shot("t0.png");
  const gfx::Bitmap five = Shot("t5.png");
  for (int t = 0; t <= 5; ++t) {
    SCOPED_TRACE(t);
    const gfx::Bitmap shot = Shot("t" + std::to_string(t) + ".png");
    // Lit pixels are measured against the font's computed text width, hence the tolerance of two
    // pixels.
    EXPECT_NEAR(CaptionWidth(shot), captionFont->TextWidth(kCaptions[t]), 2);
    for (int slot = 0; slot < 5; ++slot) {
      if (slot < t) {
        EXPECT_TRUE(ShowsPicture(shot, {SlotIcon(slot).left, SlotIcon(slot).top},
                                 DataBitmap("smallagent_framed.bmp"), SlotIcon(slot)))
            << slot;
      } else {
        EXPECT_FALSE(HasInk(shot, SlotIcon(slot))) << slot;
      }
    }
    // Each comparison must hold in both directions: Less agents looks as it did in t0 at t = 0 and
    // different from 1 to 5, and More agents looks as it did in t5 at t = 5 and different from 0
    // to 4.
    EXPECT_EQ(PixelsIn(shot, less) == PixelsIn(none, less), t == 0);
    EXPECT_EQ(PixelsIn(shot, more) == PixelsIn(five, more), t == 5);
    EXPECT_TRUE(ShowsStrip(shot, free - t));
  }
  // The whole picture is compared, so the sixth click on More agents must change nothing on the
  // screen, inside the dialog or out.
  EXPECT_EQ(Shot("five_again.png"), five);
  EXPECT_EQ(PixelsIn(Shot("four_again.png"), DialogRect()), PixelsIn(Shot("t4.png"), DialogRect()));
  EXPECT_TRUE(ShowsStrip(Shot("four_again.png"), free - 4));

  auto expected = Loaded(*one.state);
  Person& person = expected->PersonAt(one.id);
  // Repeats the script's steps in their order: five agents added, one taken away, then the
  // redistribution that closing brings. No radio button was clicked, so the person's existing mode
  // is the one applied.
  AssignDiggers(expected->agents, person, 5);
  ReleaseAgents(expected->agents, person, 1);
  Redistribute(expected->agents, person, static_cast<ActivityMode>(person.activityMode));
  ExpectSaved("after.VQM", *expected);
}

TEST_F(SuspectDialogTest, TwoAgentsWithBothTickedSplitAndBothIsTickedAtTheNextOpening) {
  OnePerson one = WithWatchers(2);
  // The person must start in another mode, or ticking Both would change nothing and the test would
  // prove nothing.
  ASSERT_EQ(one.person().activityMode, kTracking);
  const std::string open = TapPerson(*one.state, one.id);
  auto run =
      RunFrom(*one.state, open + Click(ui::kBothRadio) + Shoot("ticked") + CloseBoxTap() + open +
                              Shoot("reopened") + CloseBoxTap() + LeaveAndSave("after.VQM"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The first picture is taken before the dialog closes and the second after it opens again, so
  // equal buttons mean that the tick outlived the closing.
  EXPECT_EQ(PixelsIn(Shot("ticked.png"), RadioButtons()),
            PixelsIn(Shot("reopened.png"), RadioButtons()));

  auto expected = Loaded(*one.state);
  Redistribute(expected->agents, expected->PersonAt(one.id), kBoth);
  // These two check the expected state itself: two watchers under kBoth must become one watcher
  // and one digger before the save is compared with it.
  EXPECT_EQ(CountWatchers(expected->agents, expected->PersonAt(one.id)), 1);
  EXPECT_EQ(CountDiggers(expected->agents, expected->PersonAt(one.id)), 1);
  ExpectSaved("after.VQM", *expected);
}

TEST_F(SuspectDialogTest, ATickWithoutAgentsIsForgotten) {
  OnePerson one = WithWatchers(0);
  const std::string open = TapPerson(*one.state, one.id);
  auto run = RunFrom(*one.state, open + Shoot("first") + Click(ui::kResearchRadio) +
                                     Shoot("research") + CloseBoxTap() + open + Shoot("again") +
                                     CloseBoxTap() + LeaveAndSave("after.VQM"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Shows that the click did move the tick; without this, the next check would also pass if the
  // click had been ignored.
  EXPECT_NE(PixelsIn(Shot("first.png"), RadioButtons()),
            PixelsIn(Shot("research.png"), RadioButtons()));
  EXPECT_EQ(PixelsIn(Shot("first.png"), RadioButtons()),
            PixelsIn(Shot("again.png"), RadioButtons()));
  // Expects the start state unchanged, so the forgotten tick must leave no trace in the save
  // either.
  ExpectSaved("after.VQM", *Loaded(*one.state));
}

// However the dialog closes, its person's agents go to the ticked work then: here a watcher
// and a new digger, both put to research.
TEST_F(SuspectDialogTest, EveryWayOfClosingPutsTheAgentsToTheTickedWork) {
  struct Closing {
    const char* name;
    std::string script;
    bool newDay;
  };
  OnePerson one = WithWatchers(1);
  const std::string open = TapPerson(*one.state, one.id);
  // The third case taps the person again while the dialog is open and then uses the close box. The
  // last adds nothing, so the dialog is still open when LeaveAndSave begins and leaving has to
  // close it.
  const Closing closings[] = {
      {"close box", CloseBoxTap(), false},
      {"map tap beside the icons", Tap({5, 230}), false},
      {"map tap on the person", open + CloseBoxTap(), false},
      {"new day", kNewDay, true},
      {"options", "", false},
  };
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.name);
    // Each run saves afresh: saving over the last run's file would ask first.
    std::filesystem::remove(Saves() / "after.VQM");
    // Every run starts from the same unchanged state, so no case depends on the ones before it.
    auto run = RunFrom(*one.state, open + Click(ui::kMoreAgents) + Click(ui::kResearchRadio) +
                                       closing.script + LeaveAndSave("after.VQM"));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    auto expected = Loaded(*one.state);
    Person& person = expected->PersonAt(one.id);
    AssignDiggers(expected->agents, person, 1);
    // The day step comes before the redistribution, so the expected day passes with the agents
    // still a watcher and a digger; swapping the two would run it with both on research.
    if (closing.newDay) DayStep(*expected);
    Redistribute(expected->agents, person, kResearch);
    ExpectSaved("after.VQM", *expected);
  }
}

// A dossier case: the log's events, each the dialog's person's or another's, observed or
// not, with a text of so many lines; then the buttons tapped and the lines each leaves on
// display (the date and the text; 0 for an empty display).
struct LoggedEvent {
  bool ofThePerson;
  bool observed;
  int lines;
};
struct DossierStep {
  int control;
  // A negative number means that the display is not checked after this step, as when Back to
  // agents leaves the dossier.
  int linesShown;
};
struct DossierCase {
  const char* name;
  std::vector<LoggedEvent> events;
  std::vector<DossierStep> steps;
};

// An observed event of the other person: it fills the log between the entries and must never be
// displayed.
const LoggedEvent kOther{false, true, 1};

// Breaks stand only between lines, with none at the end: 3 gives "word", "word", "word" joined by
// two breaks. Anything below 2 gives a single line.
std::u16string TextOfLines(int lines) {
  std::u16string text = u"word";
  for (int i = 1; i < lines; ++i) text += u"\r\nword";
  return text;
}

TEST_F(SuspectDialogTest, DossierWalksTheObservedEventsOfThePerson) {
  // Entries differ in length so that the line count tells which one is shown: 1, 2 and 3 lines of
  // text give 2, 3 and 4 with the date. The unobserved events have 5 lines in the first case and
  // would show as 6. Repeated taps at either end must stay on the same entry, and coming back from
  // the agents must return to the entry last shown, here the second with 3 lines.
  const DossierCase cases[] = {
      {"entries at 3, 9 and 12",
       {kOther,
        kOther,
        kOther,
        {true, true, 1},
        kOther,
        {true, false, 5},
        kOther,
        kOther,
        kOther,
        {true, true, 2},
        kOther,
        kOther,
        {true, true, 3},
        kOther,
        {true, false, 5}},
       {{ui::kViewDossier, 2},
        {ui::kNextEntry, 3},
        {ui::kNextEntry, 4},
        {ui::kNextEntry, 4},
        {ui::kPreviousEntry, 3},
        {ui::kPreviousEntry, 2},
        {ui::kPreviousEntry, 2},
        {ui::kNextEntry, 3},
        {ui::kBackToAgents, -1},
        {ui::kViewDossier, 3}}},
      {"first entry at event 0",
       {{true, true, 1}, kOther, {true, true, 2}, kOther},
       {{ui::kViewDossier, 2},
        {ui::kNextEntry, 3},
        {ui::kNextEntry, 3},
        {ui::kPreviousEntry, 2},
        {ui::kPreviousEntry, 2}}},
      {"empty dossier",
       {kOther, {true, false, 1}, kOther},
       {{ui::kViewDossier, 0}, {ui::kNextEntry, 0}, {ui::kPreviousEntry, 0}}},
  };
  for (const DossierCase& c : cases) {
    SCOPED_TRACE(c.name);
    OnePerson one = WithWatchers(1);
    // Any id but the dialog person's will do: 1 if that one is 0, else 0.
    const std::int32_t other = one.id == 0 ? 1 : 0;
    // Emptied first so that an event's place in the log is its place in the case's list.
    ClearEvents(one.state->log);
    for (const LoggedEvent& e : c.events) {
      // The two ids trade places, so the dialog's person is also named in the other's events, as
      // the second id. A dossier that matched on either id would show too many entries.
      AppendEvent(one.state->log, 1, e.observed, kCall, TextOfLines(e.lines),
                  e.ofThePerson ? one.id : other, e.ofThePerson ? other : one.id, 0);
    }
    std::string script = TapPerson(*one.state, one.id);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      script += Click(c.steps[i].control) + Shoot("step" + std::to_string(i));
    }
    auto run = RunFrom(*one.state, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    gfx::Rect box = DialogControl(ui::kDossierText);
    // Two pixels in on each side, so that ink along the box's edge is not counted as text.
    gfx::Rect inside{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      if (c.steps[i].linesShown < 0) continue;
      SCOPED_TRACE(i);
      gfx::Bitmap shot = Shot("step" + std::to_string(i) + ".png");
      // Ink on the button shows that the dossier page was painted, so a count of 0 is not read
      // from a blank picture.
      EXPECT_TRUE(HasInk(shot, DialogControl(ui::kNextEntry)));
      // The date, an empty line, then the text.
      EXPECT_EQ(TextLines(shot, inside), c.steps[i].linesShown);
    }
  }
}

// A dossier entry longer than the box shows whole lines only and an arrow that says more
// follows; a short one shows no arrow.
TEST_F(SuspectDialogTest, ALongDossierEntryShowsWholeLinesAndASignOfMore) {
  OnePerson one = WithWatchers(1);
  ClearEvents(one.state->log);
  // The short entry is logged first, so View dossier opens on it and one tap on Next entry reaches
  // the long one.
  AppendEvent(one.state->log, 1, 1, kCall, TextOfLines(2), one.id, one.id, 0);
  AppendEvent(one.state->log, 1, 1, kCall, TextOfLines(14), one.id, one.id, 0);
  auto run = RunFrom(*one.state, TapPerson(*one.state, one.id) + Click(ui::kViewDossier) +
                                     Shoot("short") + Click(ui::kNextEntry) + Shoot("long"));
  ASSERT_EQ(run.exitCode, 0) << run.err;

  auto font = gfx::Font::Create(testing::ShippedFonts(),
                                {"Tahoma", gfx::FontHeightForPoints(8, gfx::kPixelsPerInch), 0});
  ASSERT_TRUE(font);
  const gfx::Rect box = DialogControl(ui::kDossierText);
  const gfx::Rect inside{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
  // The rightmost ten pixels are kept apart from the text, so the arrow's ink cannot add to the
  // line count.
  const gfx::Rect arrows{inside.right - 10, inside.top, inside.right, inside.bottom};
  const gfx::Rect text{inside.left, inside.top, arrows.left, inside.bottom};
  const gfx::Bitmap shortEntry = Shot("short.png");
  const gfx::Bitmap longEntry = Shot("long.png");
  EXPECT_EQ(TextLines(shortEntry, text), 3);  // the date, an empty line, two lines
  EXPECT_FALSE(HasInk(shortEntry, arrows));
  // The division gives the whole rows that fit, and one is taken off for the empty row under the
  // date, which has no ink. A box 100 high with lines of 13 would hold 7 rows and count 6. The
  // entry needs 16 rows in all.
  EXPECT_EQ(TextLines(longEntry, text), inside.Height() / font->LineHeight() - 1)
      << "whole lines only: no line cut at the bottom";
  EXPECT_TRUE(HasInk(longEntry, {arrows.left, arrows.bottom - 14, arrows.right, arrows.bottom}));
  EXPECT_FALSE(HasInk(longEntry, {arrows.left, arrows.top, arrows.right, arrows.top + 14}))
      << "nothing above the first line";
}

// Every name stands on one line of its control, clear of the location below it.
TEST_F(SuspectDialogTest, ALongNameFitsOneLineAboveTheLocation) {
  OnePerson one = WithWatchers(1);
  const std::u16string widest = WidestName(
      *one.state, {"Arial", gfx::FontHeightForPoints(10, gfx::kPixelsPerInch), gfx::kBoldWeight});
  const std::u16string names[] = {u"Ada", widest, u"Anneliese Katharina von Oberhauser-Lamb"};
  // Holds the long name to its length, so that an edit making it shorter stops the test instead of
  // weakening it.
  ASSERT_EQ(names[2].size(), 39u);
  const gfx::Rect name = DialogControl(ui::kPersonName);
  const gfx::Rect location = DialogControl(ui::kLocationName);
  // Gives the height of one line at 10 points; a name fitted by a smaller size still has to stay
  // within that strip.
  auto tallest = gfx::Font::Create(
      testing::ShippedFonts(),
      {"Arial", gfx::FontHeightForPoints(10, gfx::kPixelsPerInch), gfx::kBoldWeight});
  ASSERT_TRUE(tallest);
  std::vector<gfx::Color> locationAlone;
  for (const std::u16string& shown : names) {
    SCOPED_TRACE(Utf16ToUtf8(shown));
    one.person().SetName(shown);
    auto run = RunFrom(*one.state, TapPerson(*one.state, one.id) + Shoot("name"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const gfx::Bitmap shot = Shot("name.png");
    const gfx::Rect firstLine{name.left, name.top, name.right, name.top + tallest->LineHeight()};
    EXPECT_TRUE(HasInk(shot, firstLine));
    EXPECT_FALSE(HasInk(shot, {name.left, firstLine.bottom, name.right, location.top}))
        << "no second line";
    const gfx::Rect dialog = DialogRect();
    EXPECT_FALSE(HasInk(shot, {name.right, name.top, dialog.right - 1, firstLine.bottom}))
        << "nothing past the control's right edge";
    // Taken from the first name, so the short "Ada" must stay at the head of the list: the longer
    // names are then compared with a location no long name could have touched.
    if (locationAlone.empty()) locationAlone = PixelsIn(shot, location);
    EXPECT_EQ(PixelsIn(shot, location), locationAlone) << "the location as with a short name";
  }
}

// A place too long for its line at the controls' size is fitted as names are: smaller, or cut
// with an ellipsis, always on the one line, never cut after its first words.
TEST_F(SuspectDialogTest, ALongPlaceFitsItsOneLine) {
  // Looks for a mission set in the country of spain.dat. The search settles for the last mission
  // if no earlier one matches; the check on the place below then stops the test if that mission
  // lacks it.
  std::int32_t mission = 0;
  while (mission < kMissionCount - 1 &&
         kCountries[kMissions[mission].country].locationFile != u"spain.dat") {
    ++mission;
  }
  auto state = ShippedGame(BuiltData());
  ASSERT_TRUE(StartMission(*state, mission));
  std::int32_t place = 0;
  while (place < kLocationCount && state->locations[place].name.View() != u"Santiago de Compostela")
    ++place;
  ASSERT_LT(place, kLocationCount);
  // Chosen only after StartMission, since the person, the place and the agents must all belong to
  // the mission just started.
  const std::int32_t id = PersonClearOfTheDialog(*state);
  state->PersonAt(id).location = place;
  ReleaseAgents(state->agents, state->PersonAt(id), kAgentCount);
  AssignWatchers(state->agents, state->PersonAt(id), 1);
  ASSERT_TRUE(SaveMissionTo(*state, Saves() / "start.VQM"));
  auto run = Run(LoadFromTitle("start.VQM") + TapPerson(*state, id) + Shoot("place"));
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const gfx::Bitmap shot = Shot("place.png");
  const gfx::Rect location = DialogControl(ui::kLocationName);
  auto font = gfx::Font::Create(testing::ShippedFonts(),
                                {"Tahoma", gfx::FontHeightForPoints(8, gfx::kPixelsPerInch), 0});
  ASSERT_TRUE(font);
  // Finds the rightmost dark pixel of the line. With no dark pixel it stays at the left edge, and
  // the width check below fails.
  int last = location.left;
  for (int y = location.top; y < location.bottom; ++y) {
    for (int x = location.left; x < location.right; ++x) {
      if (IsDark(shot.At(x, y))) last = std::max(last, x);
    }
  }
  // A name cut after "Santiago de" would end short of this width, so ink beyond it must belong to
  // the third word or to what stands in for its end.
  EXPECT_GT(last, location.left + font->TextWidth(u"Santiago de ")) << "more than the first words";
  EXPECT_EQ(TextLines(shot, location), 1);
}

}  // namespace
}  // namespace morvane::testing
