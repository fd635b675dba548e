/*
 * Runs the full-screen pictures around play: title, continue, mission select and instructions. The
 * game's phase is the state they share: Paint picks pictures by it, Tap picks a handler by it, and
 * the handlers set a new phase before invalidating the main window, so the next paint matches.
 * Taps are sorted by y alone. The instructions add a scroll bar that exists from OpenInstructions
 * to CloseInstructions and whose position is the picture's offset.
 */
#include "ui/shell/title_screens.h"

#include "game/mission_generation.h"
#include "platform/win/controls.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/window.h"
#include "save/saved_mission.h"
#include "ui/shell/saves_chooser.h"

namespace morvane::ui {

namespace {

constexpr int kInstructionsPicturePage = 300;
constexpr int kInstructionsPictureEnd = 2500;
constexpr int kInstructionsLine = 10;
// Shorter than the 300 the thumb stands for, so two pages in a row overlap by 100.
constexpr int kInstructionsPage = 200;

// A band of y with both bounds excluded.
struct Band {
  int top;
  int bottom;
  bool Holds(int y) const { return y > top && y < bottom; }
};

// The title and the continue screen.
constexpr Band kInstructionsBand{140, 160};
// Neighbouring bands share a bound that belongs to neither: a tap at y 160 does nothing, one at
// 161 opens the mission select.
constexpr Band kNewMissionBand{160, 180};
constexpr Band kLoadBand{180, 200};
constexpr Band kSaveBand{200, 220};
constexpr Band kContinueBand{220, 240};
constexpr Band kExitBand{240, 260};
// The mission select.
constexpr Band kNextBand{224, 250};
constexpr Band kBackBand{5, 80};
constexpr Band kStartBand{100, 200};
// The part Next repaints; the background picture is the same for each mission.
constexpr gfx::Rect kMissionCardArea{0, 100, 240, 210};

}  // namespace

void TitleScreens::RepaintMainWindow(bool erase) {
  win::InvalidateRect(app_.main, {}, erase);
}

void TitleScreens::EnterPlay() {
  // A loaded or new mission has a new log: the reader must not keep an item of the old one.
  app_.ForgetReaderItem();
  // Set before the repaint: Paint goes by the phase and draws nothing while playing.
  app_.game.phase = GamePhase::kPlaying;
  app_.Show(ScreenId::kMap);
  RepaintMainWindow(true);
}

void TitleScreens::OpenInstructions() {
  // Read before it is overwritten: the instructions open from both the title and the continue
  // screen, and closing must return to the same one.
  savedPhase_ = app_.game.phase;
  app_.game.phase = GamePhase::kInstructions;
  app_.HideScreens();
  RepaintMainWindow(true);
  instructionsScrollBar_ = win::CreateControl(
      app_.main, {.kind = win::ControlKind::kScrollBar, .rect = {225, 0, 245, 300}});
  win::SetScrollRange(instructionsScrollBar_, 0, kInstructionsPictureEnd, kInstructionsPicturePage);
  win::SetScrollPos(instructionsScrollBar_, 1);
  win::UpdateWindow(instructionsScrollBar_);
}

void TitleScreens::CloseInstructions() {
  win::DestroyWindow(instructionsScrollBar_);
  // With the handle empty, Scroll drops any late message from the destroyed bar.
  instructionsScrollBar_ = {};
  app_.game.phase = savedPhase_;
  RepaintMainWindow(true);
}

void TitleScreens::TitleTap(int y) {
  if (kInstructionsBand.Holds(y)) {
    OpenInstructions();
  } else if (kNewMissionBand.Holds(y)) {
    app_.PlaySound(u"newday.wav");
    app_.game.phase = GamePhase::kMissionSelect;
    app_.HideScreens();
    RepaintMainWindow(true);
  } else if (kLoadBand.Holds(y)) {
    // The dialog may stay open across inputs; play starts once a file is loaded.
    SavesChooser chooser(app_);
    LoadMission(app_.game, chooser, [this](bool loaded) {
      if (loaded) EnterPlay();
    });
  } else if (kSaveBand.Holds(y)) {
    SavesChooser chooser(app_);
    SaveMission(app_.game, chooser, [](bool) {});
  } else if (kContinueBand.Holds(y)) {
    // The title shares this handler, but there the band does nothing.
    if (app_.game.phase == GamePhase::kContinue) EnterPlay();
  } else if (kExitBand.Holds(y)) {
    win::DestroyWindow(app_.main);
  }
}

void TitleScreens::MissionSelectTap(int y) {
  if (kNextBand.Holds(y)) {
    app_.PlaySound(u"camera.wav");
    // Wraps around: after index kMissionCount - 1 comes 0.
    app_.game.missionIndex = (app_.game.missionIndex + 1) % kMissionCount;
    win::InvalidateRect(app_.main, kMissionCardArea, false);
    win::UpdateWindow(app_.main);
  } else if (kBackBand.Holds(y)) {
    app_.game.phase = GamePhase::kTitle;
    RepaintMainWindow(false);
    win::UpdateWindow(app_.main);
  } else if (kStartBand.Holds(y)) {
    // Must precede generation, so that its random draws start from the mission's own seed.
    SetCursor(app_.game.random, app_.game.CurrentMission().seed);
    // Generation keeps the mission in hand when name.txt cannot be read; play then resumes it.
    GenerateMission(app_.game);
    EnterPlay();
  }
}

void TitleScreens::Paint(DrawContext& dc) {
  switch (app_.game.phase) {
    case GamePhase::kTitle:
      DrawBitmap(dc, u"startup.bmp", 0, 0);
      break;
    case GamePhase::kMissionSelect:
      DrawBitmap(dc, u"select_mission.bmp", 0, 0);
      DrawBitmap(dc, app_.game.CurrentMission().bitmap, 20, 105);
      break;
    case GamePhase::kContinue:
      DrawBitmap(dc, u"startup.bmp", 0, 0);
      DrawBitmap(dc, u"continue_mission.bmp", 0, 220);
      break;
    case GamePhase::kInstructions:
      // At position 200 the picture is drawn at y -200, which brings its row 200 to the top of the
      // window.
      DrawBitmap(dc, u"instructions.bmp", 0, -win::ScrollPos(instructionsScrollBar_));
      break;
    case GamePhase::kPlaying:
    case GamePhase::kMissionOver:
      break;
  }
}

void TitleScreens::Tap(win::Point point) {
  switch (app_.game.phase) {
    case GamePhase::kTitle:
    case GamePhase::kContinue:
      TitleTap(point.y);
      break;
    case GamePhase::kMissionSelect:
      MissionSelectTap(point.y);
      break;
    case GamePhase::kInstructions:
      CloseInstructions();
      break;
    case GamePhase::kPlaying:
    case GamePhase::kMissionOver:
      break;
  }
}

void TitleScreens::Scroll(const win::Message& message) {
  // The second test matters while no bar exists: an empty control would equal the empty handle and
  // pass the first.
  if (message.control != instructionsScrollBar_ || !message.control) return;
  int p = win::ScrollPos(instructionsScrollBar_);
  switch (message.code) {
    case win::kLineUp:
      p -= kInstructionsLine;  // the arrow works both ways
      break;
    case win::kLineDown:
      p += kInstructionsLine;
      break;
    case win::kPageUp:
      p -= kInstructionsPage;
      break;
    case win::kPageDown:
      p += kInstructionsPage;
      break;
    case win::kThumbPosition:
    case win::kThumbTrack:
      // The thumb gives an absolute position, read as a signed 16-bit value: 65535 becomes -1.
      p = static_cast<std::int16_t>(message.position);
      break;
    default:
      return;
  }
  // p can lie outside the range, as a line up from 1 gives -9; Paint reads the position back from
  // the bar, not from p.
  win::SetScrollPos(instructionsScrollBar_, p);
  RepaintMainWindow(false);
}

}  // namespace morvane::ui
