#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/drop_down_list.h"
#include "platform/win/list_box.h"
#include "platform/win/radio_button.h"
#include "platform/win/scroll_bar.h"
#include "tests/platform/win/win_test_support.h"
#include "tests/support/shipped_fonts.h"

namespace morvane::win {
namespace {

using testing::Tap;

// A screen that writes down what its controls tell it.
class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterWindowClass(system, u"SCREEN", [this](Hwnd h, const Message& m) -> std::intptr_t {
      switch (m.kind) {
        case MessageKind::kCommand:
          log.push_back("command " + std::to_string(m.id) + " " + std::to_string(m.code));
          return 0;
        case MessageKind::kVScroll:
          log.push_back("vscroll " + std::to_string(m.code) + " " + std::to_string(m.position));
          return 0;
        case MessageKind::kTap:
          log.push_back("screen tap");
          return 0;
        case MessageKind::kWheel:
          log.push_back("screen wheel " + std::to_string(m.position));
          return 1;
        case MessageKind::kPaint:
          log.push_back("screen paint");
          return 0;
        default:
          return DefaultProc(h, m);
      }
    });
    screen = CreateAppWindow(system, {.className = u"SCREEN", .visible = true});
  }

  void Settle() {
    RunPendingPaints(system);
    log.clear();
  }

  WindowSystem system;
  Hwnd screen;
  std::vector<std::string> log;
};

TEST_F(ControlTest, PushButtonClicksUnlessDisabled) {
  Hwnd button = CreateControl(
      screen,
      {.kind = ControlKind::kPushButton, .id = 7, .text = u"Arrest", .rect = {130, 0, 230, 24}});
  Settle();
  Tap(system, 150, 10);
  EnableWindow(button, false);
  Tap(system, 150, 10);
  EXPECT_EQ(log, std::vector<std::string>{"command 7 0"});
}

TEST_F(ControlTest, StaticControlsLetTapsThroughToTheirParent) {
  CreateControl(screen,
                {.kind = ControlKind::kStaticText, .text = u"Static", .rect = {0, 0, 50, 20}});
  CreateControl(screen, {.kind = ControlKind::kGroupBox, .text = u"Box", .rect = {0, 30, 50, 90}});
  Settle();
  Tap(system, 10, 10);
  Tap(system, 10, 60);
  EXPECT_EQ(log, (std::vector<std::string>{"screen tap", "screen tap"}));
}

TEST_F(ControlTest, RadioButtonTicksItselfAndUnticksItsGroup) {
  Hwnd r[3];
  for (int i = 0; i < 3; ++i) {
    r[i] = CreateControl(
        screen,
        {.kind = ControlKind::kRadioButton, .id = 1005 + i, .rect = {0, 10 * i, 80, 10 * i + 10}});
  }
  CreateControl(screen, {.kind = ControlKind::kPushButton, .rect = {0, 40, 80, 50}});
  Hwnd other = CreateControl(screen, {.kind = ControlKind::kRadioButton, .rect = {0, 60, 80, 70}});
  SetRadioTick(other, true);
  SetRadioTick(r[0], true);  // from code: no notification
  EXPECT_TRUE(log.empty());
  Tap(system, 5, 25);
  EXPECT_EQ(log, std::vector<std::string>{"command 1007 0"});
  EXPECT_FALSE(IsRadioTicked(r[0]));
  EXPECT_TRUE(IsRadioTicked(r[2]));
  EXPECT_TRUE(IsRadioTicked(other));  // a radio button past the push button is another group
  SetRadioTick(r[1], true);
  EXPECT_FALSE(IsRadioTicked(r[2]));
}

// A list box made with a scroll bar (as the file dialogs' are) shows it only while its items
// do not all fit, and again hides it when a shorter list replaces them.
TEST_F(ControlTest, AListBoxShowsItsScrollBarOnlyWhileItemsLieOutOfSight) {
  const Rect box{10, 10, 150, 10 + 4 * ListBoxItemHeight(morvane::testing::ShippedFonts()) + 2};
  Hwnd list = CreateListBox(screen, 5, box, screen, true);
  ShowWindow(list, true);
  auto barShown = [&] {
    return WindowFromPoint(system, {box.right - 3, box.top + box.Height() / 2}) != list;
  };
  auto items = [](int n) { return std::vector<ListItem>(n, ListItem{u"first.VQM"}); };
  SetListBoxItems(list, items(4));
  EXPECT_FALSE(barShown()) << "four items fit";
  SetListBoxItems(list, items(5));
  EXPECT_TRUE(barShown());
  SetListBoxItems(list, items(1));
  EXPECT_FALSE(barShown());
}

// A list longer than its rows scrolls as far as its last item and no further: with the thumb
// dragged to the bottom the last item fills the last row and a tap there picks it. An item
// picked from code just below the shown rows is scrolled into view; a tap on the frame's top
// row picks nothing.
TEST_F(ControlTest, AListBoxScrollsToItsLastItemAndNoFurther) {
  const int h = ListBoxItemHeight(morvane::testing::ShippedFonts());
  const Rect box{10, 10, 150, 10 + 4 * h + 2};
  Hwnd list = CreateListBox(screen, 5, box, screen, true);
  ShowWindow(list, true);
  std::vector<ListItem> items;
  for (int i = 0; i < 10; ++i) items.push_back({u"save.VQM", i});
  SetListBoxItems(list, std::move(items));
  Settle();
  const ListBoxState* state = StateOf<ListBoxState>(list);
  ASSERT_TRUE(state);

  Tap(system, 20, box.top);
  EXPECT_EQ(ListBoxSelection(list), -1);
  EXPECT_TRUE(log.empty());

  SelectListBoxItem(list, 4);
  EXPECT_EQ(state->top, 1);
  SelectListBoxItem(list, 0);
  EXPECT_EQ(state->top, 0);

  const int barX = box.right - 6;
  const int thumbY = box.top + 13 + 2;  // below the up arrow, a square of the bar's width
  DeliverInput(system, testing::Down(barX, thumbY));
  DeliverInput(system, {.kind = InputEvent::Kind::kMove, .point = {barX, 319}});
  DeliverInput(system, testing::Up(barX, 319));
  EXPECT_EQ(state->top, 6);
  Tap(system, barX, box.bottom - 3);  // the down arrow
  HandleInput(system, {.kind = InputEvent::Kind::kWheel, .point = {20, 20}, .notches = 3});
  EXPECT_EQ(state->top, 6);

  log.clear();
  Tap(system, 20, box.top + 1 + 3 * h + h / 2);
  EXPECT_EQ(ListBoxSelection(list), 9);
  EXPECT_EQ(log, std::vector<std::string>{"command 5 1"});
}

TEST_F(ControlTest, ScrollBarKeepsItsPositionWithinRangeLessPagePlusOne) {
  Hwnd bar = CreateControl(screen, {.kind = ControlKind::kScrollBar, .rect = {225, 0, 245, 300}});
  SetScrollRange(bar, 0, 2500, 300);
  struct Case {
    int set, expect;
  };
  for (Case c :
       {Case{1, 1}, Case{-200, 0}, Case{2201, 2201}, Case{2202, 2201}, Case{99999, 2201}}) {
    SetScrollPos(bar, c.set);
    EXPECT_EQ(ScrollPos(bar), c.expect) << c.set;
  }
  SetScrollRange(bar, 0, 100, 0);  // no page: the range's end is the limit
  SetScrollPos(bar, 150);
  EXPECT_EQ(ScrollPos(bar), 100);
}

TEST_F(ControlTest, ScrollBarPartsSendTheirRequests) {
  Hwnd bar =
      CreateControl(screen, {.kind = ControlKind::kScrollBar, .id = 3, .rect = {200, 0, 220, 300}});
  SetScrollRange(bar, 0, 2500, 300);
  SetScrollPos(bar, 1000);
  Settle();
  Tap(system, 210, 5);    // up arrow
  Tap(system, 210, 295);  // down arrow
  Tap(system, 210, 30);   // trough above the thumb
  Tap(system, 210, 270);  // trough below the thumb
  // The thumb: 31 of the trough's 260 pixels, below the 20-pixel arrow, placed for 1000 of 2201.
  const int thumbTop = ScreenRect(bar).top + 20 + (260 - 31) * 1000 / 2201;
  Tap(system, 210, thumbTop - 1);   // just above it
  Tap(system, 210, thumbTop + 31);  // just below it
  EXPECT_EQ(log, (std::vector<std::string>{"vscroll 0 0", "vscroll 1 0", "vscroll 2 0",
                                           "vscroll 3 0", "vscroll 2 0", "vscroll 3 0"}));
  // The thumb follows the stylus and reports where it is let go; the bar never moves itself.
  int y = thumbTop + 5;
  log.clear();
  DeliverInput(system, testing::Down(210, y));
  DeliverInput(system, {.kind = InputEvent::Kind::kMove, .point = {210, 319}});
  DeliverInput(system, testing::Up(210, 319));
  EXPECT_EQ(log, (std::vector<std::string>{"vscroll 5 2201", "vscroll 4 2201"}));
  EXPECT_EQ(ScrollPos(bar), 1000);
}

// A turn of the wheel as far as an int goes, either way, reaches a window as the furthest turn:
// a list box stops at most that many lines on, a scroll bar sends that many line requests, and
// the window under the wheel (the instructions, say) is told of no more.
TEST_F(ControlTest, AWheelTurnedAsFarAsAnIntGoesCountsAsTheFurthestTurn) {
  const Rect box{10, 10, 150, 10 + 4 * ListBoxItemHeight(morvane::testing::ShippedFonts()) + 2};
  Hwnd list = CreateListBox(screen, 5, box, screen, true);
  ShowWindow(list, true);
  SetListBoxItems(list, std::vector<ListItem>(3 * kMaxWheelNotches, ListItem{u"a.VQM"}));
  Hwnd bar = CreateControl(screen, {.kind = ControlKind::kScrollBar, .rect = {200, 0, 220, 300}});
  SetScrollRange(bar, 0, 2500, 300);
  Settle();
  auto wheel = [&](Point p, int notches) {
    HandleInput(system, {.kind = InputEvent::Kind::kWheel, .point = p, .notches = notches});
  };
  const ListBoxState* state = StateOf<ListBoxState>(list);
  ASSERT_TRUE(state);
  wheel({20, 20}, std::numeric_limits<int>::max());
  EXPECT_EQ(state->top, kMaxWheelNotches);
  wheel({20, 20}, std::numeric_limits<int>::min());
  EXPECT_EQ(state->top, 0);

  Settle();
  wheel({210, 150}, std::numeric_limits<int>::min());
  EXPECT_EQ(log, std::vector<std::string>(kMaxWheelNotches, "vscroll 0 0"));
  log.clear();
  wheel({180, 200}, 214748365);
  wheel({180, 200}, std::numeric_limits<int>::min());
  const std::string furthest = std::to_string(kMaxWheelNotches);
  EXPECT_EQ(log,
            (std::vector<std::string>{"screen wheel " + furthest, "screen wheel -" + furthest}));
}

class DropDownTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    list = CreateControl(screen, {.kind = ControlKind::kDropDownList,
                                  .id = 0,
                                  .rect = {80, 30, 230, 130},
                                  .scrollBar = true});
    // A control below the field, under the dropped list.
    below = CreateControl(screen,
                          {.kind = ControlKind::kPushButton, .id = 9, .rect = {80, 55, 230, 75}});
    for (const char16_t* name : {u"Ada", u"Bert", u"Cleo"}) {
      int at = AddListItem(list, name);
      SetListItemData(list, at, 100 + at);
    }
  }
  Hwnd list;
  Hwnd below;
};

TEST_F(DropDownTest, ItemsKeepTheirOrderDataAndSelectionFromCodeSendsNothing) {
  EXPECT_EQ(ListItemCount(list), 3);
  EXPECT_EQ(AddListItem(list, u"Dora"), 3);
  EXPECT_EQ(SelectedListItem(list), -1);
  EXPECT_EQ(ListItemData(list, -1), -1);
  EXPECT_EQ(ListItemData(list, 1), 101);
  EXPECT_EQ(ListItemData(list, 4), -1);
  SelectListItem(list, 2);
  EXPECT_EQ(SelectedListItem(list), 2);
  SelectListItem(list, 9);
  EXPECT_EQ(SelectedListItem(list), -1);
  EXPECT_TRUE(log.empty());
  ClearList(list);
  EXPECT_EQ(ListItemCount(list), 0);
  EXPECT_EQ(SelectedListItem(list), -1);
  EXPECT_EQ(WindowRect(list), (Rect{80, 30, 230, 30 + kDropDownFieldHeight}));
}

TEST_F(DropDownTest, PickingAnItemNotifiesAndWhatTheListCoveredRepaints) {
  Settle();
  Tap(system, 100, 40);  // drop the list
  Hwnd dropped = WindowFromPoint(system, {100, 60});
  ASSERT_NE(dropped, below);
  Rect covered = ScreenRect(dropped);
  EXPECT_EQ(covered.top, 50);
  RunPendingPaints(system);
  log.clear();
  // The second item's line; the list has a frame of one pixel.
  Tap(system, 100, 51 + 14 + 3);
  EXPECT_EQ(log, std::vector<std::string>{"command 0 1"});
  EXPECT_EQ(SelectedListItem(list), 1);
  EXPECT_FALSE(IsWindow(dropped));
  EXPECT_EQ(WindowFromPoint(system, {100, 60}), below);
  // The screen under the list repaints, and so does the button it covered.
  RunPendingPaints(system);
  EXPECT_EQ(log, (std::vector<std::string>{"command 0 1", "screen paint"}));
  EXPECT_TRUE(system.Find(below)->invalid.empty());
  // Picking the selected item again is still the player's pick.
  Tap(system, 100, 40);
  Tap(system, 100, 51 + 14 + 3);
  EXPECT_EQ(log.back(), "command 0 1");
}

TEST_F(DropDownTest, TapOutsideTheDroppedListOnlyFoldsItAway) {
  Tap(system, 100, 40);
  Settle();
  Tap(system, 10, 300);
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_EQ(WindowFromPoint(system, {100, 60}), below);
  Tap(system, 10, 300);
  EXPECT_EQ(log, std::vector<std::string>{"screen tap"});
}

// The dropped list has room for (100 - field) / item height rows; a scroll bar only past that.
TEST_F(DropDownTest, TheDroppedListHasAScrollBarOnlyWhenItsItemsDoNotFit) {
  auto hasScrollBar = [&] {
    Tap(system, 100, 40);
    Hwnd dropped = WindowFromPoint(system, {100, 60});
    Rect r = ScreenRect(dropped);
    // The bar's column at the list's right edge belongs to a child of the list.
    bool bar = WindowFromPoint(system, {r.right - 3, r.top + r.Height() / 2}) != dropped;
    Tap(system, 10, 300);
    return bar;
  };
  EXPECT_FALSE(hasScrollBar()) << "three items fit";
  int fit = (100 - kDropDownFieldHeight - 2) / ListBoxItemHeight(morvane::testing::ShippedFonts());
  while (ListItemCount(list) < fit) AddListItem(list, u"More");
  EXPECT_FALSE(hasScrollBar()) << fit << " items fit exactly";
  AddListItem(list, u"One too many");
  EXPECT_TRUE(hasScrollBar());
}

}  // namespace
}  // namespace morvane::win
