#include <gtest/gtest.h>

#include <vector>

#include "platform/win/control_look.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/multi_line_text.h"
#include "platform/win/radio_button.h"
#include "platform/win/window_system.h"
#include "tests/platform/win/win_test_support.h"
#include "tests/support/shipped_fonts.h"

namespace morvane::win {
namespace {

// Order matters here: a later item lies above an earlier one. The group box encloses both radio
// buttons, and the text 1017 overlaps the radio buttons and the left part of the push button. The
// text starts hidden; shown, it would lie over the places the first test taps.
constexpr DialogItem kItems[] = {
    {1001, ControlKind::kPushButton, u"More agents", 69, 62, 51, 12},
    {1005, ControlKind::kRadioButton, u"Tracking", 6, 54, 53, 10},
    {1006, ControlKind::kRadioButton, u"Research", 6, 64, 54, 10},
    {1016, ControlKind::kGroupBox, u"Agent activity", 4, 44, 64, 43},
    {1017, ControlKind::kMultiLineText, u"", 3, 31, 84, 56, false, true},
};
constexpr DialogTemplate kTemplate{.cx = 123, .cy = 90, .caption = u"g", .items = kItems};

// The parent the game gives its dialogs: a 240 x 240 map inside a shown main window.
Hwnd CreateMapWindow(WindowSystem& system) {
  RegisterWindowClass(system, u"MAP", DefaultProc);
  Hwnd main = CreateAppWindow(system, {.className = u"MAP", .visible = true});
  return CreateAppWindow(
      system, {.className = u"MAP", .parent = main, .rect = {0, 0, 240, 240}, .visible = true});
}

TEST(DialogTest, BuiltFromTemplateInDialogUnitsAtTheGivenPlace) {
  WindowSystem system;
  Hwnd map = CreateMapWindow(system);
  std::vector<std::string> seen;
  Hwnd dialog = CreateDialogFromTemplate(
      map, kTemplate,
      [&](Hwnd d, const Message& m) -> std::intptr_t {
        if (m.kind == MessageKind::kInitDialog) {
          // The controls exist when the dialog is told to set itself up.
          seen.push_back("init " + std::to_string(m.value) +
                         (GetDlgItem(d, 1017) ? " with controls" : ""));
          SetRadioTick(GetDlgItem(d, 1006), true);
          SetWindowText(d, u"Moderate surveillance");
          return 1;
        }
        if (m.kind == MessageKind::kCommand) seen.push_back("command " + std::to_string(m.id));
        if (m.kind == MessageKind::kDestroy)
          seen.push_back(IsRadioTicked(GetDlgItem(d, 1006)) ? "destroy, research" : "destroy");
        return 0;
      },
      17);
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(IsWindowVisible(dialog));
  MoveWindow(dialog, WindowRect(dialog).Offset(48, 48));
  ShowWindow(dialog, true);
  EXPECT_EQ(WindowText(dialog), u"Moderate surveillance");

  DialogBaseUnits units = BaseUnitsOf(morvane::testing::ShippedFonts(), kTemplate);
  Rect client = DialogUnitsToPixels(units, 0, 0, 123, 90);
  EXPECT_EQ(WindowRect(dialog),
            (Rect{48, 48, 48 + client.Width() + 2, 48 + client.Height() + kCaptionHeight + 2}));
  Rect more = DialogUnitsToPixels(units, 69, 62, 51, 12).Offset(49, 49 + kCaptionHeight);
  EXPECT_EQ(ScreenRect(GetDlgItem(dialog, 1001)), more);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 1017)));
  EXPECT_EQ(FindShownControl(system, 1017), Hwnd{});

  // The group box lies above the radio buttons yet lets taps through to them.
  Rect research = ScreenRect(GetDlgItem(dialog, 1005));
  testing::Tap(system, research.left + 3, research.top + 3);
  testing::Tap(system, more.left + 3, more.top + 3);
  EXPECT_TRUE(IsRadioTicked(GetDlgItem(dialog, 1005)));
  EXPECT_FALSE(IsRadioTicked(GetDlgItem(dialog, 1006)));
  SetRadioTick(GetDlgItem(dialog, 1006), true);

  // The close box is the caption's square at its right end, inside the frame: a tap on its
  // left column closes the dialog.
  const Rect shown = WindowRect(dialog);
  EXPECT_EQ(CloseBoxRect(dialog).Offset(48, 48).left, shown.right - 1 - kCaptionHeight);
  testing::Tap(system, shown.right - 1 - kCaptionHeight, shown.top + 1 + kCaptionHeight / 2);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(seen, (std::vector<std::string>{"init 17 with controls", "command 1005", "command 1001",
                                            "destroy, research"}));
}

// Each edge is rounded on its own: with 12-pixel units, a control 17 units high at 31 would
// reach a pixel into its neighbour at 48 if its height were rounded instead.
TEST(DialogTest, NeighboursInDialogUnitsTouchInPixels) {
  const DialogBaseUnits units{6, 12};
  for (int y = 0; y < 64; ++y) {
    for (int cy = 1; cy < 24; ++cy) {
      EXPECT_EQ(DialogUnitsToPixels(units, 0, y, 10, cy).bottom,
                DialogUnitsToPixels(units, 0, y + cy, 10, 5).top)
          << y << " " << cy;
    }
  }
  // 31 * 12 / 8 is 46.5 and 48 * 12 / 8 is exactly 72. Rounding the height 25.5 to 26 and adding
  // it to 47 would give 73.
  EXPECT_EQ(DialogUnitsToPixels(units, 0, 31, 10, 17).bottom, 72);
}

// The wheel scrolls a multi-line text by a line a notch, as far as the text's last line at the
// bottom of the box and never a line past it; the arrow that says more lies below shows until
// then. Over what cannot scroll the wheel does nothing.
TEST(DialogTest, TheWheelScrollsAMultiLineTextToItsEnd) {
  WindowSystem system;
  Hwnd map = CreateMapWindow(system);
  Hwnd dialog = CreateDialogFromTemplate(map, kTemplate, nullptr, 0);
  ShowWindow(dialog, true);
  Hwnd text = GetDlgItem(dialog, 1017);
  ShowWindow(text, true);
  constexpr int kLines = 30;
  std::u16string lines = u"line a";
  for (int i = 1; i < kLines; ++i) lines += u"\r\nline " + std::u16string(1, u'a' + i % 26);
  SetWindowText(text, lines);
  RunPendingPaints(system);
  const Rect r = ScreenRect(text);
  const gfx::Font* font = DialogFont(system.fontFolder);
  ASSERT_TRUE(font);
  const int shown = (r.Height() - 4) / font->LineHeight();  // whole lines inside the inset
  // The arrow's corner of the box: the column kept for the arrows, at the bottom.
  auto moreBelow = [&] {
    RunPendingPaints(system);
    for (int y = r.bottom - 16; y < r.bottom - 2; ++y) {
      for (int x = r.right - 12; x < r.right - 2; ++x) {
        if (system.Frame().At(x, y) == gfx::kBlack) return true;
      }
    }
    return false;
  };
  auto wheel = [&](Point p, int notches) {
    HandleInput(system, {.kind = InputEvent::Kind::kWheel, .point = p, .notches = notches});
  };
  const MultiLineTextState* state = StateOf<MultiLineTextState>(text);
  ASSERT_TRUE(state);
  EXPECT_TRUE(moreBelow());
  wheel({r.left + 5, r.top + 5}, 3);
  EXPECT_EQ(state->topLine, 3);
  wheel({r.left + 5, r.top + 5}, kLines - shown - 4);
  EXPECT_EQ(state->topLine, kLines - shown - 1);
  EXPECT_TRUE(moreBelow());
  wheel({r.left + 5, r.top + 5}, 1);
  EXPECT_EQ(state->topLine, kLines - shown);
  EXPECT_FALSE(moreBelow());
  wheel({r.left + 5, r.top + 5}, 1);
  EXPECT_EQ(state->topLine, kLines - shown);
  wheel({r.left + 5, r.top + 5}, -kLines);
  EXPECT_EQ(state->topLine, 0);
  wheel({2, 2}, 3);
  EXPECT_EQ(state->topLine, 0);
}

}  // namespace
}  // namespace morvane::win
