#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>

#include "base/utf.h"
#include "platform/gfx/png_file.h"
#include "platform/headless/headless.h"
#include "platform/headless/printing_sound_player.h"
#include "platform/script/script.h"
#include "platform/script/script_recorder.h"
#include "platform/win/file_dialog.h"
#include "platform/win/list_box.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "tests/platform/win/demo_screen.h"
#include "tests/platform/win/win_test_support.h"
#include "tests/support/scratch_folder.h"

namespace morvane::headless {
namespace {

namespace fs = std::filesystem;
using namespace script;

TEST(PrintingSoundPlayerTest, PrintsOneLinePerSound) {
  std::ostringstream out;
  PrintingSoundPlayer player(out);
  player.PlayAsync(fs::path("data") / "click.wav");
  player.PlayAsync("camera.wav");
  EXPECT_EQ(out.str(), "sound click.wav\nsound camera.wav\n");
}

// The demonstration screen run on scripts, with a saves folder of its own.
class DemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::ScratchFolder("demo");
    fs::create_directories(dir / "saves");
    for (const char* name : {"A.vqm", "b.VQM", "c.txt"})
      std::ofstream(dir / "saves" / name) << "12345\n";
  }

  // Runs a script on a fresh demonstration; answers the exit status.
  int Run(win::WindowSystem& system, const std::string& script) {
    demo::BuildDemo(system, dir / "saves");
    errors.str("");
    return RunHeadless(system, script, "test.txt", errors);
  }

  std::u16string Status(win::WindowSystem& system) {
    return win::WindowText(win::FindShownControl(system, demo::kStatus));
  }

  // A script and the status line it leaves the demonstration with.
  struct StatusCase {
    std::string script;
    std::u16string status;
  };

  // Plays each case's script on a fresh demonstration and checks the status line it leaves;
  // `after`, if given, looks further at the system the case was played on.
  void ExpectStatuses(std::span<const StatusCase> cases,
                      const std::function<void(win::WindowSystem&)>& after = nullptr) {
    for (const StatusCase& c : cases) {
      win::WindowSystem system;
      ASSERT_EQ(Run(system, c.script), 0) << errors.str();
      EXPECT_EQ(Status(system), c.status) << c.script;
      if (after) after(system);
    }
  }

  fs::path dir;
  std::ostringstream errors;
};

TEST_F(DemoTest, RunErrorsNameTheLine) {
  win::WindowSystem system;
  EXPECT_EQ(Run(system, "tap 1 1\ncontrol 4242\ntap 2 2\n"), 1);
  EXPECT_EQ(errors.str(), "test.txt:2: control: no shown control has id 4242\n");
  win::WindowSystem other;
  EXPECT_EQ(Run(other, "tap 1 1\ntap 300 1\n"), 1);
  EXPECT_NE(errors.str().find("test.txt:2:"), std::string::npos);
}

TEST_F(DemoTest, ShotsAreWrittenAfterThePendingPaints) {
  win::WindowSystem system;
  fs::path shot = dir / "every_control.png";
  EXPECT_EQ(Run(system, "control 13\nshot " + shot.string() + "\n"), 0) << errors.str();
  EXPECT_GT(fs::file_size(shot), 1000u);
  win::WindowSystem broken;
  EXPECT_EQ(Run(broken, "shot " + (dir / "no" / "such" / "x.png").string() + "\n"), 1);
}

TEST_F(DemoTest, ClosingTheDroppedListRepaintsWhatItCovered) {
  win::WindowSystem system;
  ASSERT_EQ(Run(system, ""), 0);
  gfx::Bitmap before = system.Frame();
  win::Rect field = win::ScreenRect(win::FindShownControl(system, demo::kNameList));
  // Drop the list, then pick its second item.
  std::string script = "tap 20 " + std::to_string(field.top + 5) + "\ntap 20 " +
                       std::to_string(field.bottom + 1 + 14 + 4) + "\n";
  win::WindowSystem played;
  ASSERT_EQ(Run(played, script), 0) << errors.str();
  EXPECT_EQ(Status(played), u"Picked 1, data 101");
  // Under the list everything is as it was.
  for (int y = field.bottom; y < 150; ++y) {
    for (int x = field.left; x < field.right; ++x)
      ASSERT_EQ(played.Frame().At(x, y), before.At(x, y)) << x << "," << y;
  }
}

TEST_F(DemoTest, FileDialogsAnsweredByDialogLines) {
  const StatusCase cases[] = {
      {"control 10\ndialog A.vqm\n", u"Chose A.vqm"},
      {"dialog b.VQM\ncontrol 10\n", u"Chose b.VQM"},  // an answer given ahead waits
      {"control 10\ndialog missing.vqm\n", u"Cancelled"},
      {"control 10\ndialog cancel\n", u"Cancelled"},
      {"control 11\ndialog new\n", u"Chose new.VQM"},
      // Every save carries the extension, so the open dialog lists it; open finds a name
      // given without it.
      {"control 11\ndialog new.sav\n", u"Chose new.sav.VQM"},
      {"control 11\ndialog old.vqm\n", u"Chose old.vqm"},
      {"control 10\ndialog b\n", u"Chose b.VQM"},
  };
  ExpectStatuses(cases);
}

TEST_F(DemoTest, FileDialogDrivenByTapsAndKeys) {
  win::Rect firstFile{5, 47, 220, 60};  // the list's first line, in the full-screen dialog
  std::string pickFirst = "tap 20 " + std::to_string(firstFile.top + 4) + "\n";
  const StatusCase cases[] = {
      {"control 10\n" + pickFirst + "control 1\n", u"Chose A.vqm"},
      {"control 10\ntext b.VQMx\nkey Backspace\nkey Enter\n", u"Chose b.VQM"},
      {"control 10\nkey Down\nkey Down\nkey Enter\n", u"Chose b.VQM"},
      // Open waits for a name that exists; save refuses a way out of the folder.
      {"control 10\ntext nothing.vqm\nkey Enter\nkey Escape\n", u"Cancelled"},
      {"control 11\ntext ../outside\nkey Enter\ncontrol 2\n", u"Cancelled"},
      {"control 11\ntext fresh\ncontrol 1\n", u"Chose fresh.VQM"},
  };
  ExpectStatuses(cases, [](win::WindowSystem& system) { EXPECT_FALSE(system.modal); });
}

TEST_F(DemoTest, AnsweredOrShownTheDialogLeavesTheSameFrame) {
  win::WindowSystem byLine, byTaps;
  ASSERT_EQ(Run(byLine, "control 10\ndialog A.vqm\n"), 0);
  ASSERT_EQ(Run(byTaps, "control 10\ntap 20 51\ncontrol 1\n"), 0);
  EXPECT_EQ(Status(byTaps), u"Chose A.vqm");
  EXPECT_TRUE(byLine.Frame() == byTaps.Frame());
}

TEST_F(DemoTest, MatchingFilesIgnoreCaseAndOtherExtensions) {
  EXPECT_EQ(win::MatchingFiles(dir / "saves", {u"VQM", u"*.VQM"}),
            (std::vector<std::u16string>{u"A.vqm", u"b.VQM"}));
  EXPECT_TRUE(win::MatchingFiles(dir / "none", {u"VQM", u"*.VQM"}).empty());
  // A name that is not UTF-8 could not be answered by the name shown: it is not listed.
  std::ofstream(dir / "saves" / "\xff.VQM");
  EXPECT_EQ(win::MatchingFiles(dir / "saves", {u"VQM", u"*.VQM"}).size(), 2u);
}

// The names an import may keep in the saves folder: those the file dialog would list there.
TEST(ListedNameTest, OnlyPlainNamesWithTheExtension) {
  const FileFilter filter{u"VQM", u"*.VQM"};
  struct Case {
    std::u16string name;
    bool listed;
  };
  const Case cases[] = {
      {u"day 3.VQM", true},
      {u"lower.vqm", true},
      {u"notes.txt", false},
      {u"VQM", false},
      {u".VQM", false},
      {u"sub/a.VQM", false},
      {u"sub\\a.VQM", false},
      {u"..", false},
      {u"tab\tname.VQM", false},
      {u"del\x7f.VQM", false},
      {u"", false},
      {std::u16string(251, u'a') + u".VQM", true},
      {std::u16string(252, u'a') + u".VQM", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win::ListedName(c.name, filter), c.listed) << Utf16ToUtf8(c.name);
  }
}

// A played session, recorded as it happens, replays to the same frame.
TEST_F(DemoTest, RecordedSessionReplaysExactly) {
  using Kind = win::InputEvent::Kind;
  win::WindowSystem played;
  demo::BuildDemo(played, dir / "saves");
  win::Rect bar = win::ScreenRect(win::FindShownControl(played, demo::kScrollBar));
  win::Point thumb{bar.left + 5, bar.top + 22};
  auto at = [](Kind k, int x, int y) { return win::InputEvent{.kind = k, .point = {x, y}}; };
  std::vector<win::InputEvent> session = {
      at(Kind::kDown, 20, 66),
      at(Kind::kUp, 20, 66),  // drop the names
      at(Kind::kDown, 20, 100),
      at(Kind::kUp, 20, 100),  // pick one
      at(Kind::kDoubleTap, 30, 110),
      at(Kind::kUp, 30, 110),
      at(Kind::kDown, thumb.x, thumb.y),
      at(Kind::kMove, thumb.x, thumb.y + 30),
      at(Kind::kMove, thumb.x, thumb.y + 60),
      at(Kind::kUp, thumb.x, thumb.y + 60),
      at(Kind::kDown, 40, 48),  // Open...: the dialog is shown and typed into
      {.kind = Kind::kText, .text = u"b.VQM"},
      {.kind = Kind::kKey, .key = win::Key::kEnter},
      at(Kind::kUp, 40, 48),
  };
  std::ostringstream recorded;
  {
    win::testing::ListSource source(session);
    ScriptRecorder recorder(recorded);
    win::RunMessageLoop(played, source, &recorder);
  }
  EXPECT_EQ(recorded.str(), "tap 20 66\ntap 20 100\ndblclick 30 110\ndrag " +
                                std::to_string(thumb.x) + " " + std::to_string(thumb.y) + " " +
                                std::to_string(thumb.x) + " " + std::to_string(thumb.y + 30) + " " +
                                std::to_string(thumb.x) + " " + std::to_string(thumb.y + 60) +
                                "\ntap 40 48\ndialog b.VQM\n");
  EXPECT_EQ(Status(played), u"Chose b.VQM");
  win::WindowSystem replayed;
  ASSERT_EQ(Run(replayed, recorded.str()), 0) << errors.str();
  EXPECT_TRUE(replayed.Frame() == played.Frame());
}

// Closing the program's window while a dialog is open cancels the dialog, then reaches the
// main window, whose default handling destroys it; the session records it as `close`.
TEST_F(DemoTest, ClosingTheWindowCancelsTheOpenDialogAndIsRecorded) {
  using Kind = win::InputEvent::Kind;
  win::WindowSystem played;
  demo::BuildDemo(played, dir / "saves");
  const std::vector<win::InputEvent> session = {
      {.kind = Kind::kDown, .point = {40, 48}},  // Open...
      {.kind = Kind::kClose},
  };
  std::ostringstream recorded;
  {
    win::testing::ListSource source(session);
    ScriptRecorder recorder(recorded);
    win::RunMessageLoop(played, source, &recorder);
  }
  EXPECT_EQ(recorded.str(), "tap 40 48\ndialog cancel\nclose\n");
  EXPECT_EQ(played.quitCode, 0);
  EXPECT_FALSE(win::IsWindow(win::MainWindow(played)));
  win::WindowSystem replayed;
  ASSERT_EQ(Run(replayed, recorded.str()), 0) << errors.str();
  EXPECT_EQ(replayed.quitCode, 0);
}

}  // namespace
}  // namespace morvane::headless

namespace morvane::headless {
namespace {

// The open dialog names its folder and lists each file with the day and time it was saved.
TEST_F(DemoTest, FileDialogShowsItsFolderAndEachFilesDate) {
  win::WindowSystem system;
  demo::BuildDemo(system, dir / "saves");
  const fs::path file = dir / "saves" / "A.vqm";
  fs::last_write_time(file, fs::file_time_type::clock::now());
  win::Rect open = win::ScreenRect(win::FindShownControl(system, 10));
  win::testing::Tap(system, (open.left + open.right) / 2, (open.top + open.bottom) / 2);
  ASSERT_TRUE(system.modal);

  std::u16string folder = win::WindowText(win::FindShownControl(system, win::kFileDialogFolder));
  EXPECT_EQ(folder.substr(0, 4), u"In: ");
  EXPECT_EQ(folder.substr(folder.size() - 6), u"/saves");

  auto* list = win::StateOf<win::ListBoxState>(win::FindShownControl(system, win::kFileDialogList));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->items.size(), 2u);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char year[8];
  std::strftime(year, sizeof year, "%Y-", &local);
  EXPECT_EQ(list->items[0].text.substr(0, 5), u"A.vqm");
  EXPECT_NE(list->items[0].text.find(Utf8ToUtf16(year)), std::u16string::npos);
  // Picking the line puts the bare name in the name field; Escape closes the dialog.
  win::testing::Tap(system, 20, 51);
  EXPECT_EQ(win::WindowText(win::FindShownControl(system, win::kFileDialogName)), u"A.vqm");
  win::HandleInput(system, {.kind = win::InputEvent::Kind::kKey, .key = win::Key::kEscape});
  EXPECT_FALSE(system.modal);
  EXPECT_EQ(Status(system), u"Cancelled");
}

}  // namespace
}  // namespace morvane::headless

namespace morvane::headless {
namespace {

// A window painted in the colour of its state, which a tap changes without asking for a
// repaint unless told to: the frame check finds the first line whose frame is stale, and lets
// pass what is drawn anew at each paint and what the paint moves under `paintUnseen`.
class FrameCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::RegisterWindowClass(system, u"CHECKED", [this](win::Hwnd h, const win::Message& m) {
      if (m.kind == win::MessageKind::kPaint) {
        m.surface->FillRect({0, 0, 240, 320}, state % 2 ? gfx::kBlack : gfx::kWhite);
        m.surface->FillRect(kAnew, gfx::Rgb(static_cast<std::uint8_t>(paints++), 0, 0));
      } else if (m.kind == win::MessageKind::kTap) {
        ++state;
        if (repaintOnTap) win::InvalidateRect(h, std::nullopt, false);
      }
      return std::intptr_t{0};
    });
    win::CreateAppWindow(system, {.className = u"CHECKED", .visible = true});
    check.paintUnseen = [this](const std::function<void()>& paint) {
      const int kept = paints;
      paint();
      paints = kept;
    };
    check.drawnAnew = [] { return gfx::Region{kAnew}; };
    // A folder per test: the tests run in parallel.
    dir = testing::ScratchFolder("frame_check");
  }

  static constexpr gfx::Rect kAnew{0, 300, 240, 320};
  win::WindowSystem system;
  win::FrameCheck check;
  fs::path dir;
  std::ostringstream errors;
  int state = 0;
  int paints = 0;
  bool repaintOnTap = true;
};

TEST_F(FrameCheckTest, RepaintedFramesPass) {
  EXPECT_EQ(RunHeadless(system, "tap 1 1\ntap 2 2\n", (dir / "s").string(), errors, &check), 0)
      << errors.str();
  EXPECT_EQ(state, 2);
  EXPECT_EQ(paints, 3);  // at the start and once a tap; the check's own paints left no trace
}

TEST_F(FrameCheckTest, AStaleFrameStopsTheScriptAtItsLineWithBothPictures) {
  repaintOnTap = false;
  EXPECT_EQ(
      RunHeadless(system, "# start\ntap 1 1\ntap 2 2\n", (dir / "s").string(), errors, &check), 1);
  EXPECT_EQ(state, 1);
  EXPECT_NE(errors.str().find(":2: the frame on show differs from a fresh paint at (0,0)"),
            std::string::npos)
      << errors.str();
  std::optional<gfx::Bitmap> shown = gfx::ReadPngFile(dir / "s.line2.shown.png");
  std::optional<gfx::Bitmap> fresh = gfx::ReadPngFile(dir / "s.line2.fresh.png");
  ASSERT_TRUE(shown && fresh);
  EXPECT_EQ(shown->At(0, 0), gfx::kWhite);
  EXPECT_EQ(fresh->At(0, 0), gfx::kBlack);
}

}  // namespace
}  // namespace morvane::headless
