/*
 * Checks how the keyboard and pad focus moves between targets, first as plain geometry on
 * rectangles and then through a window system with a main window and a dialog. Input enters by
 * HandleInput, which consults the focus hung on the system; the focus asks the windows for their
 * targets and words, then moves, speaks, or sends a tap, key or wheel message on. The window
 * procedures log what reaches them, so a test can tell a focus move from a message. A test that
 * changes what a window offers calls Refresh or sends input before it looks at the result.
 */
#include "ui/shell/focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "ui/shell/focus_moves.h"

namespace morvane::ui {
namespace {

using win::Key;
using win::Target;

TEST(FocusMovesTest, ReadingOrderGoesByRowsThenFromTheLeft) {
  const std::vector<gfx::Rect> rects = {
      {100, 50, 120, 60}, {0, 50, 20, 60}, {50, 0, 70, 10}, {0, 100, 20, 110}};
  // The answer is indices into the input: 2 is alone at top 0, 1 and 0 share top 50 and go by left
  // edge 0 before 100, and 3 is last at top 100.
  EXPECT_EQ(ReadingOrder(rects), (std::vector<std::size_t>{2, 1, 0, 3}));
}

TEST(FocusMovesTest, ArrowsGoToTheNearestThatWayKeepingToTheRowOrColumn) {
  // A 3 x 3 grid of 20-pixel squares 40 apart, and one far off the middle row.
  std::vector<gfx::Rect> grid;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col)
      grid.push_back({col * 40, row * 40, col * 40 + 20, row * 40 + 20});
  }
  // Index 9 spans x 60 to 80, the gap between the last two columns, so no square stands straight
  // above it. Down from square 7 must still find it, as nothing nearer lies below.
  grid.push_back({60, 200, 80, 220});
  const gfx::Rect middle = grid[4];
  struct Case {
    Direction direction;
    gfx::Rect from;
    std::optional<std::size_t> expected;
  };
  const Case cases[] = {
      {Direction::kLeft, middle, 3},   {Direction::kRight, middle, 5},
      {Direction::kUp, middle, 1},     {Direction::kDown, middle, 7},
      {Direction::kLeft, grid[0], {}}, {Direction::kUp, grid[2], {}},
      {Direction::kDown, grid[7], 9},  {Direction::kRight, grid[8], {}},
  };
  for (const Case& c : cases) {
    // The grid holds the starting square too, so a search that failed to leave it out would answer
    // with the start itself.
    EXPECT_EQ(NearestToward(grid, c.from, c.direction), c.expected)
        << static_cast<int>(c.direction) << " from " << c.from.left << "," << c.from.top;
  }
}

// Says into a list.
class ListeningSpeaker : public speech::Speaker {
 public:
  void Say(std::string_view text) override { heard.emplace_back(text); }
  std::vector<std::string> heard;
};

// A main window offering a table of targets, which logs its taps and keys, and a dialog that a
// tap on its "Open" target makes over it.
class FocusTest : public ::testing::Test {
 protected:
  // The procedures read the target lists and words at each offer, so a test may change them later.
  // The speaker is set before the first Refresh because that call already says "Desk" and "first".
  void SetUp() override {
    win::RegisterWindowClass(system, u"MAIN", [this](win::Hwnd h, const win::Message& m) {
      return Answer(h, m, mainTargets, mainWords);
    });
    win::RegisterWindowClass(system, u"DIALOG", [this](win::Hwnd h, const win::Message& m) {
      return Answer(h, m, dialogTargets, u"Dialog");
    });
    main = win::CreateAppWindow(system, {.className = u"MAIN", .title = u"main", .visible = true});
    focus.speaker = &speaker;
    system.focus = &focus;
    focus.Refresh(nullptr);
  }
  // Members are destroyed in reverse order, the focus before the system, so the system must let go
  // of its pointer first.
  void TearDown() override { system.focus = nullptr; }

  // Serves both windows, and the log names the one reached by its title. The same ownKeys go out
  // with either window's offer.
  std::intptr_t Answer(win::Hwnd h, const win::Message& m, const std::vector<Target>& targets,
                       std::u16string words) {
    const std::string name = Utf16ToUtf8(win::WindowText(h));
    switch (m.kind) {
      case win::MessageKind::kOffer:
        win::OfferOf(m).targets = targets;
        win::OfferOf(m).words = words;
        win::OfferOf(m).ownKeys = ownKeys;
        return 0;
      case win::MessageKind::kTap:
        log.push_back(name + " tap " + std::to_string(m.point.x) + "," + std::to_string(m.point.y));
        // The options icon also lies at x 200 or beyond, so a tap on it makes the dialog just as
        // "Open" does.
        if (h == main && m.point.x >= 200) OpenDialog();
        return 0;
      case win::MessageKind::kKey:
        log.push_back(name + " key");
        return 0;
      case win::MessageKind::kWheel:
        log.push_back(name + " wheel " + std::to_string(m.position));
        return 1;
      default:
        return win::DefaultProc(h, m);
    }
  }

  // The dialog spans y 150 to 250, between the main window's targets ending at 80 and those
  // starting at 290, so it hides none of the usual ones.
  void OpenDialog() {
    dialog = win::CreateAppWindow(system, {.className = u"DIALOG",
                                           .title = u"dialog",
                                           .parent = main,
                                           .rect = {20, 150, 180, 250},
                                           .visible = true});
  }

  void Press(Key key) {
    win::HandleInput(system, {.kind = win::InputEvent::Kind::kKey, .key = key});
  }
  void Pad(win::PadButton button) {
    win::HandleInput(system, {.kind = win::InputEvent::Kind::kPad, .pad = button});
  }
  std::u16string FocusedLabel() const {
    const Target* t = focus.Focused();
    return t ? t->label : u"(none)";
  }

  win::WindowSystem system;
  GameState game;
  // Built from the system and the game, so it must be declared after both.
  Focus focus{system, game};
  ListeningSpeaker speaker;
  win::Hwnd main, dialog;
  std::vector<std::string> log;
  std::u16string mainWords = u"Desk";
  std::vector<Key> ownKeys;
  // List order differs from reading order on purpose of the checks: "Open" is fourth here but
  // shares the top row, so Tab reaches it before "below".
  std::vector<Target> mainTargets = {
      {{10, 10, 50, 30}, u"first"},
      {{60, 10, 100, 30}, u"second"},
      {{10, 60, 50, 80}, u"below"},
      {{200, 10, 230, 30}, u"Open"},
      {{0, 290, 40, 320}, u"globe", Target::Kind::kDeskIcon},
      {{200, 290, 240, 320}, u"options", Target::Kind::kOptionsIcon},
  };
  std::vector<Target> dialogTargets = {
      {{10, 60, 70, 80}, u"OK"},
      {{10, 10, 150, 30}, u"Name: a", Target::Kind::kTextField},
  };
};

TEST_F(FocusTest, TheFirstTargetHasTheFocusAndTabStepsInReadingOrderWrapping) {
  EXPECT_EQ(FocusedLabel(), u"first");
  EXPECT_EQ(speaker.heard, (std::vector<std::string>{"Desk", "first"}));
  EXPECT_FALSE(system.focusRing) << "no ring before a key is used";
  // Six Tabs for six targets: the last one wraps from "options" to "first", and Shift+Tab then
  // wraps the other way.
  const std::u16string order[] = {u"second", u"Open", u"below", u"globe", u"options", u"first"};
  for (const std::u16string& expected : order) {
    Press(Key::kTab);
    EXPECT_EQ(FocusedLabel(), expected);
    ASSERT_TRUE(system.focusRing);
    EXPECT_EQ(*system.focusRing, focus.Focused()->rect);
  }
  Press(Key::kShiftTab);
  EXPECT_EQ(FocusedLabel(), u"options");
  EXPECT_EQ(speaker.heard.back(), "options");
  EXPECT_TRUE(log.empty()) << "stepping taps nothing";
}

TEST_F(FocusTest, ArrowsAndTheDPadMoveToTheNearestTarget) {
  Press(Key::kRight);
  EXPECT_EQ(FocusedLabel(), u"second");
  Pad(win::PadButton::kDpLeft);
  EXPECT_EQ(FocusedLabel(), u"first");
  Press(Key::kDown);
  EXPECT_EQ(FocusedLabel(), u"below");
  // The globe's left edge, 0, is further left than the 10 of "below", but the icon lies beneath
  // it, so Left does not go there.
  Press(Key::kLeft);
  EXPECT_EQ(FocusedLabel(), u"below") << "nothing lies that way";
}

TEST_F(FocusTest, EnterSpaceAndATapTheFocusedTarget) {
  Press(Key::kEnter);
  Press(Key::kTab);
  Press(Key::kSpace);
  Pad(win::PadButton::kA);
  // Taps land at the middle of the target: "first" spans 10 to 50 and 10 to 30, which gives 30,20.
  EXPECT_EQ(log, (std::vector<std::string>{"main tap 30,20", "main tap 80,20", "main tap 80,20"}));
}

TEST_F(FocusTest, PageKeysAndShouldersStepThroughTheDeskIconsAndStartOpensTheOptions) {
  Press(Key::kPageDown);
  EXPECT_EQ(FocusedLabel(), u"globe");
  Pad(win::PadButton::kRightShoulder);
  EXPECT_EQ(FocusedLabel(), u"options");
  // Only the two icons take part, so the step after "options" wraps to the globe, and the left
  // shoulder wraps back.
  Press(Key::kPageDown);
  EXPECT_EQ(FocusedLabel(), u"globe");
  Pad(win::PadButton::kLeftShoulder);
  EXPECT_EQ(FocusedLabel(), u"options");
  Press(Key::kTab);
  Pad(win::PadButton::kStart);
  // Start taps the middle of the options icon, (200 + 240) / 2 and (290 + 320) / 2, though the
  // focus is on "first" by then.
  EXPECT_EQ(log, (std::vector<std::string>{"main tap 220,305"}));
}

TEST_F(FocusTest, ANewDialogTakesTheFocusToItsFieldAndGivesItBackWhenItGoes) {
  Press(Key::kTab);  // second
  speaker.heard.clear();
  // The press and release fall on "Open", so the focus moves there from "second" before the dialog
  // appears. That is why "Open" has it again once the dialog is gone.
  win::HandleInput(system, {.kind = win::InputEvent::Kind::kDown, .point = {210, 20}});
  win::HandleInput(system, {.kind = win::InputEvent::Kind::kUp, .point = {210, 20}});
  EXPECT_EQ(FocusedLabel(), u"Name: a") << "the text field comes first";
  EXPECT_EQ(speaker.heard, (std::vector<std::string>{"Dialog", "Name: a"}));
  // The field keeps Enter for itself; the keys the focus does not take go to the main window,
  // as before.
  Press(Key::kEnter);
  EXPECT_EQ(log.back(), "main key");
  // "OK" lies below the field, yet Down does not leave it; Tab does.
  Press(Key::kDown);
  EXPECT_EQ(FocusedLabel(), u"Name: a");
  Press(Key::kTab);
  EXPECT_EQ(FocusedLabel(), u"OK");
  win::DestroyWindow(dialog);
  Press(Key::kEscape);
  EXPECT_EQ(FocusedLabel(), u"Open") << "back to what was tapped beneath";
}

TEST_F(FocusTest, AWindowEnabledAgainDoesNotTakeTheFocus) {
  const win::InputEvent move{.kind = win::InputEvent::Kind::kMove};
  OpenDialog();
  // Disabled before the focus has seen it, the dialog is passed over and Tab steps in the main
  // window. Enabling it later must not count as a new dialog opening.
  win::EnableWindow(dialog, false);
  focus.Refresh(&move);
  Press(Key::kTab);
  ASSERT_EQ(FocusedLabel(), u"second");
  win::EnableWindow(dialog, true);
  focus.Refresh(&move);
  EXPECT_EQ(FocusedLabel(), u"second");
}

TEST_F(FocusTest, AFocusedLabelThatChangesIsSaidAgain) {
  const win::InputEvent move{.kind = win::InputEvent::Kind::kMove};
  speaker.heard.clear();
  mainTargets[0].label = u"first, chosen";
  focus.Refresh(&move);
  EXPECT_EQ(FocusedLabel(), u"first, chosen");
  // A second look at the same label must add nothing to what was heard.
  focus.Refresh(&move);
  EXPECT_EQ(speaker.heard, (std::vector<std::string>{"first, chosen"}));
}

TEST_F(FocusTest, ATapMovesTheFocusSilently) {
  speaker.heard.clear();
  win::HandleInput(system, {.kind = win::InputEvent::Kind::kDown, .point = {20, 70}});
  win::HandleInput(system, {.kind = win::InputEvent::Kind::kUp, .point = {20, 70}});
  EXPECT_EQ(FocusedLabel(), u"below");
  EXPECT_TRUE(speaker.heard.empty());
}

TEST_F(FocusTest, WordsAreSaidWhenTheyChangeAndOnlyThen) {
  speaker.heard.clear();
  Press(Key::kTab);
  EXPECT_EQ(speaker.heard, (std::vector<std::string>{"second"}));
  mainWords = u"Desk, 2 May";
  Press(Key::kTab);
  // The changed words come before the new target's label; the first Tab, with the words unchanged,
  // gave the label alone.
  EXPECT_EQ(speaker.heard, (std::vector<std::string>{"second", "Desk, 2 May", "Open"}));
}

TEST_F(FocusTest, KeysAPageKeepsGoOnToItsWindow) {
  ownKeys = {Key::kDown, Key::kPageDown};
  // Lets the focus take up the new offer before the first key is judged.
  focus.Refresh(nullptr);
  Press(Key::kDown);
  // The right shoulder stands for Page Down, so keeping that key keeps the button too, and the
  // window gets it as a key.
  Pad(win::PadButton::kRightShoulder);
  EXPECT_EQ(FocusedLabel(), u"first");
  EXPECT_EQ(log, (std::vector<std::string>{"main key", "main key"}));
}

TEST_F(FocusTest, ATapHidesTheRingUntilAKeyOrAButton) {
  Press(Key::kTab);
  ASSERT_TRUE(system.focusRing);
  win::HandleInput(system, {.kind = win::InputEvent::Kind::kDown, .point = {20, 70}});
  win::HandleInput(system, {.kind = win::InputEvent::Kind::kUp, .point = {20, 70}});
  EXPECT_FALSE(system.focusRing);
  // Turning the wheel is pointer input like the tap, so it does not bring the ring back.
  win::HandleInput(system, {.kind = win::InputEvent::Kind::kWheel, .point = {20, 70}});
  EXPECT_FALSE(system.focusRing);
  Pad(win::PadButton::kDpRight);
  EXPECT_TRUE(system.focusRing);
}

TEST_F(FocusTest, AFocusedTextThatScrollsKeepsUpAndDownAndTurnsThemIntoLines) {
  // At top 0 it comes before "first" in reading order, and so has the focus after the Refresh.
  mainTargets.insert(mainTargets.begin(),
                     {{0, 0, 100, 8}, u"a long text", Target::Kind::kScrollText});
  focus.Refresh(nullptr);
  ASSERT_EQ(FocusedLabel(), u"a long text");
  Press(Key::kDown);
  Pad(win::PadButton::kDpUp);
  EXPECT_EQ(log, (std::vector<std::string>{"main wheel 1", "main wheel -1"}));
  Press(Key::kRight);
  // The text reaches to x 100, as "second" does, so the nearest target wholly to its right is
  // "Open" at 200.
  EXPECT_EQ(FocusedLabel(), u"Open") << "the other arrows move on";
}

TEST_F(FocusTest, ATargetCoveredByAnotherWindowIsNoTarget) {
  OpenDialog();
  // Its rectangle lies wholly inside the dialog's, x 20 to 180 and y 150 to 250.
  mainTargets.push_back({{30, 160, 60, 170}, u"covered"});
  focus.Refresh(nullptr);
  // Ten Tabs exceed the six other main targets and the dialog's two together, enough for a full
  // round.
  for (int i = 0; i < 10; ++i) {
    Press(Key::kTab);
    EXPECT_NE(FocusedLabel(), u"covered");
  }
}

}  // namespace
}  // namespace morvane::ui
