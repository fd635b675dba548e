/*
 * Checks the window system's core with windows that log what they receive: when and in which order
 * they paint, who gets a tap, what destroying sends, and how the message loop and its modal
 * dialogs end. Requests to repaint only gather until RunPendingPaints, UpdateWindow or the message
 * loop carries them out, so most tests call Settle first to clear the paints left by creating
 * windows. The log then gives the exact order of events, while pixels read from the frame show
 * what was erased.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/utf.h"
#include "platform/gfx/surface.h"
#include "platform/win/file_dialog.h"
#include "platform/win/message_box.h"
#include "tests/platform/win/win_test_support.h"

namespace morvane::win {
namespace {

using testing::Down;
using testing::ListSource;
using testing::Tap;
using testing::Up;

// Erasing paints white and the TRACE procedure draws nothing, so a pixel that is still red after a
// pass was not touched.
constexpr gfx::Color kRed = gfx::Rgb(255, 0, 0);

// A window class whose procedure writes "<title> <message>" for every message it sees and
// can be told what to do on a tap.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterWindowClass(system, u"TRACE", [this](Hwnd h, const Message& m) -> std::intptr_t {
      std::string name = Utf16ToUtf8(WindowText(h));
      switch (m.kind) {
        // Each paint adds one entry to `clips`, so after Settle `clips[0]` belongs to the first
        // paint in the log. Nothing is drawn here, which leaves erasing as the only thing that
        // changes the frame.
        case MessageKind::kPaint:
          log.push_back(name + " paint");
          clips.push_back(m.surface->ClipRegion());
          return 0;
        case MessageKind::kTap:
          log.push_back(name + " tap " + std::to_string(m.point.x) + "," +
                        std::to_string(m.point.y));
          // The hook runs inside the handling of the tap, after the tap is logged, so whatever it
          // logs itself comes next.
          if (onTap) onTap(h);
          return 0;
        case MessageKind::kDoubleClick:
          log.push_back(name + " dblclick");
          return 0;
        case MessageKind::kDestroy:
          log.push_back(name + " destroy");
          if (onDestroy) onDestroy(h);
          return 0;
        default:
          return DefaultProc(h, m);
      }
    });
    // With no parent and an empty rectangle the window covers the whole 240 x 320 screen; later
    // tests tap it at (200, 300).
    main = Make(u"main", {}, {});
  }

  Hwnd Make(std::u16string_view title, Hwnd parent, Rect rect) {
    return CreateAppWindow(
        system,
        {.className = u"TRACE", .title = title, .parent = parent, .rect = rect, .visible = true});
  }

  // Paints what waits and forgets the log, so a test starts from a quiet screen.
  void Settle() {
    RunPendingPaints(system);
    log.clear();
    clips.clear();
  }

  WindowSystem system;
  Hwnd main;
  std::vector<std::string> log;
  std::vector<std::vector<Rect>> clips;
  std::function<void(Hwnd)> onTap;
  std::function<void(Hwnd)> onDestroy;
};

TEST_F(WindowTest, PassPaintsParentsFirstSiblingsInCreationOrderEachOnce) {
  Hwnd a = Make(u"a", main, {0, 0, 100, 100});
  Hwnd b = Make(u"b", main, {100, 0, 200, 100});
  Hwnd a1 = Make(u"a1", a, {10, 10, 50, 50});
  Settle();
  // The requests come in a mixed order, with b and a1 asked twice, to show that the pass follows
  // the window tree instead. a1 paints before b because a's whole branch is finished before its
  // sibling. The corner asked of main lies entirely under a, yet main still gets its paint
  // message.
  for (Hwnd h : {b, a1, main, a, b, a1}) InvalidateRect(h, Rect{0, 0, 5, 5}, false);
  RunPendingPaints(system);
  EXPECT_EQ(log, (std::vector<std::string>{"main paint", "a paint", "a1 paint", "b paint"}));
  log.clear();
  RunPendingPaints(system);
  EXPECT_TRUE(log.empty());
}

TEST_F(WindowTest, RequestsCoalesceIntoOnePaintClippedToTheirUnion) {
  Hwnd a = Make(u"a", main, {20, 30, 120, 130});
  Settle();
  InvalidateRect(a, Rect{0, 0, 10, 10}, false);
  InvalidateRect(a, Rect{2, 2, 8, 8}, false);  // inside the first: adds nothing
  InvalidateRect(a, Rect{50, 50, 60, 60}, false);
  InvalidateRect(a, Rect{90, 90, 200, 200}, false);  // cut to the window
  RunPendingPaints(system);
  ASSERT_EQ(log, std::vector<std::string>{"a paint"});
  // The areas are 10 x 10 for the first request, 10 x 10 for the third, and 10 x 10 for what is
  // left of the last one once it is cut at 100. Overlapping clip rectangles would count twice and
  // make the sum larger.
  int area = 0;
  for (const Rect& r : clips[0]) area += r.Width() * r.Height();
  EXPECT_EQ(area, 100 + 100 + 100);
  EXPECT_EQ(clips[0][0], (Rect{20, 30, 30, 40}));  // frame coordinates
}

TEST_F(WindowTest, EraseFillsOnlyTheRequestedAreaWithWhite) {
  Hwnd a = Make(u"a", main, {0, 0, 100, 100});
  Settle();
  gfx::Surface(system.Frame()).FillRect({0, 0, 240, 320}, kRed);
  InvalidateRect(a, Rect{0, 0, 10, 10}, true);
  InvalidateRect(a, Rect{20, 20, 30, 30}, false);  // one erasing request erases the union
  InvalidateRect(main, Rect{0, 200, 10, 210}, false);
  RunPendingPaints(system);
  EXPECT_EQ(system.Frame().At(5, 5), gfx::kWhite);
  EXPECT_EQ(system.Frame().At(25, 25), gfx::kWhite);
  // (15, 15) lies between the two requested squares: the union is the squares themselves, not the
  // rectangle around them.
  EXPECT_EQ(system.Frame().At(15, 15), kRed);
  EXPECT_EQ(system.Frame().At(5, 205), kRed);  // no erase asked for
}

TEST_F(WindowTest, ParentPaintLeavesShownChildrenAlone) {
  Make(u"a", main, {0, 0, 100, 100});
  Settle();
  gfx::Surface(system.Frame()).FillRect({0, 0, 240, 320}, kRed);
  // No rectangle means the whole window.
  InvalidateRect(main, std::nullopt, true);
  // Only the parent repaints; the child's pixels are not touched.
  RunPendingPaints(system);
  EXPECT_EQ(log, std::vector<std::string>{"main paint"});
  EXPECT_EQ(system.Frame().At(50, 50), kRed);
  EXPECT_EQ(system.Frame().At(150, 150), gfx::kWhite);
}

TEST_F(WindowTest, TapIsHandledCompletelyBeforeAnyPaint) {
  Hwnd a = Make(u"a", main, {0, 0, 100, 100});
  Hwnd b = Make(u"b", main, {100, 0, 200, 100});
  Settle();
  onTap = [&](Hwnd) {
    // b is asked for before a, yet a paints first: the requests are only recorded here, and the
    // pass after the tap takes the windows in creation order.
    InvalidateRect(b, std::nullopt, false);
    InvalidateRect(a, std::nullopt, false);
    log.push_back("tap done");
  };
  ListSource source({Down(10, 20), Up(10, 20)});
  RunMessageLoop(system, source, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a tap 10,20", "tap done", "a paint", "b paint"}));
}

TEST_F(WindowTest, UpdateWindowPaintsThatWindowAtOnce) {
  Hwnd a = Make(u"a", main, {0, 0, 100, 100});
  Settle();
  InvalidateRect(main, std::nullopt, false);
  InvalidateRect(a, std::nullopt, false);
  // a paints ahead of its parent although main is waiting too. Main's request stays in place and
  // is served by the later pass.
  UpdateWindow(a);
  EXPECT_EQ(log, std::vector<std::string>{"a paint"});
  UpdateWindow(a);  // nothing waits any more
  RunPendingPaints(system);
  EXPECT_EQ(log, (std::vector<std::string>{"a paint", "main paint"}));
}

TEST_F(WindowTest, TapsGoToTheTopmostShownWindowInItsCoordinates) {
  Hwnd a = Make(u"a", main, {0, 0, 100, 100});
  Make(u"b", main, {50, 50, 150, 150});  // created later: lies above a
  // Created last and as large as the screen, this window would take all the taps below if hiding
  // it did not remove it from the search.
  Hwnd hidden = Make(u"hidden", main, {0, 0, 240, 320});
  ShowWindow(hidden, false);
  Settle();
  Tap(system, 60, 70);
  Tap(system, 10, 10);
  Tap(system, 200, 300);
  EnableWindow(a, false);
  // The tap does not fall through to main either: the log ends with the three earlier taps.
  Tap(system, 10, 10);  // a disabled window ignores taps
  EXPECT_EQ(log, (std::vector<std::string>{"b tap 10,20", "a tap 10,10", "main tap 200,300"}));
}

TEST_F(WindowTest, WindowsThatPassTapsLetThemThroughToWhatLiesBeneath) {
  Hwnd a = Make(u"a", main, {0, 0, 100, 100});
  Hwnd label = Make(u"label", main, {0, 0, 100, 100});
  // The label was created after a and has the same rectangle, so without the first flag it would
  // be the window found.
  SetWindowTraits(label, true, false, false);
  EXPECT_EQ(WindowFromPoint(system, {5, 5}), a);
}

TEST_F(WindowTest, DoubleTapArrivesAsDoubleClick) {
  DeliverInput(system, {.kind = InputEvent::Kind::kDoubleTap, .point = {3, 4}});
  // There is no Settle before this, and none is needed: creating main logs nothing, and its first
  // paint is still waiting.
  EXPECT_EQ(log, std::vector<std::string>{"main dblclick"});
}

TEST_F(WindowTest, DestroySendsParentFirstWhileChildrenStillExist) {
  Hwnd a = Make(u"a", main, {0, 0, 100, 100});
  Hwnd a1 = Make(u"a1", a, {0, 0, 10, 10});
  Hwnd b = Make(u"b", main, {100, 0, 200, 100});
  bool childSeen = false;
  // Only main's turn is checked, since a1 must still be there, with its title, when its topmost
  // ancestor is told.
  onDestroy = [&](Hwnd h) {
    if (h == main) childSeen = IsWindow(a1) && WindowText(a1) == u"a1";
  };
  DestroyWindow(main);
  EXPECT_EQ(log,
            (std::vector<std::string>{"main destroy", "a destroy", "a1 destroy", "b destroy"}));
  EXPECT_TRUE(childSeen);
  for (Hwnd h : {main, a, a1, b}) EXPECT_FALSE(IsWindow(h));
  // Stale handles are harmless.
  ShowWindow(a, true);
  InvalidateRect(a1, std::nullopt, true);
  DestroyWindow(b);
  EXPECT_EQ(SendMessage(a, Message{.kind = MessageKind::kTap}), 0);
}

TEST_F(WindowTest, HidingOrDestroyingRepaintsWhatWasCoveredWithErase) {
  Hwnd a = Make(u"a", main, {10, 10, 20, 20});
  Hwnd b = Make(u"b", main, {100, 100, 110, 110});
  Settle();
  gfx::Surface(system.Frame()).FillRect({0, 0, 240, 320}, kRed);
  ShowWindow(a, false);
  DestroyWindow(b);
  RunPendingPaints(system);
  // The destroy message arrives at once, while both uncovered squares wait and join in a single
  // paint of main. The red pixel at (50, 50) shows that the rest of main is not erased.
  EXPECT_EQ(log, (std::vector<std::string>{"b destroy", "main paint"}));
  EXPECT_EQ(system.Frame().At(15, 15), gfx::kWhite);
  EXPECT_EQ(system.Frame().At(105, 105), gfx::kWhite);
  EXPECT_EQ(system.Frame().At(50, 50), kRed);
}

TEST_F(WindowTest, QuitEndsTheLoopAfterTheCurrentInput) {
  Settle();
  onTap = [&](Hwnd h) { PostQuitMessage(*h.system, 7); };
  // The third input must stay unhandled: the loop ends before it and returns the code that was
  // posted.
  ListSource source({Down(1, 1), Up(1, 1), Down(2, 2)});
  EXPECT_EQ(RunMessageLoop(system, source, nullptr), 7);
  EXPECT_EQ(log, std::vector<std::string>{"main tap 1,1"});
}

// A host that cannot block hands the loop one input at a time: a file dialog is then a state of
// the loop, and its answer arrives through its callback after the input that gives it.
TEST_F(WindowTest, FileDialogIsAStepOfTheLoopAnsweredThroughItsCallback) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "file_dialog_step";
  std::filesystem::create_directories(folder);
  std::vector<std::optional<std::filesystem::path>> answers;
  auto chosen = [&answers](std::optional<std::filesystem::path> p) { answers.push_back(p); };
  // The call returns with the dialog open and no answer yet, so `answers` must outlive the dialog,
  // because the callback holds a reference to it.
  ChooseFile(main, FileDialogMode::kSave, {u"VQM", u"*.VQM"}, folder, chosen);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(system.modal);
  HandleInput(system, {.kind = InputEvent::Kind::kText, .text = u"game"});
  EXPECT_TRUE(answers.empty());
  HandleInput(system, {.kind = InputEvent::Kind::kKey, .key = Key::kEnter});
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0]);
  // Only "game" was typed; the ending comes from the filter's pattern.
  EXPECT_EQ(answers[0]->filename(), "game.VQM");
  EXPECT_FALSE(system.modal);

  // A dialog still open when the input ends is answered with nothing.
  ChooseFile(main, FileDialogMode::kOpen, {u"VQM", u"*.VQM"}, folder, chosen);
  // The source has no input at all, so the loop ends at its first request and the callback gets an
  // empty answer instead of being dropped.
  ListSource ended({});
  RunMessageLoop(system, ended, nullptr);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], std::nullopt);
}

// Typed text has somewhere to go only while a file dialog's name field is open: a host with a
// keyboard of its own on the screen brings it up then, never for a message box.
TEST_F(WindowTest, OnlyAFileDialogWantsText) {
  EXPECT_FALSE(WantsText(system));
  bool told = false;
  ShowNotice(main, u"Box", u"Something happened.", [&told](bool) { told = true; });
  // A message box is modal just as a file dialog is, so `modal` alone cannot tell whether text is
  // wanted.
  ASSERT_TRUE(system.modal);
  EXPECT_FALSE(WantsText(system));
  HandleInput(system, {.kind = InputEvent::Kind::kKey, .key = Key::kEnter});
  EXPECT_TRUE(told);
  EXPECT_FALSE(system.modal);

  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "file_dialog_text";
  std::filesystem::create_directories(folder);
  ChooseFile(main, FileDialogMode::kSave, {u"VQM", u"*.VQM"}, folder,
             [](std::optional<std::filesystem::path>) {});
  EXPECT_TRUE(WantsText(system));
  HandleInput(system, {.kind = InputEvent::Kind::kKey, .key = Key::kEscape});
  EXPECT_FALSE(WantsText(system));
}

}  // namespace
}  // namespace morvane::win
