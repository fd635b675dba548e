#include "ui/shell/title_screens.h"

#include "game/mission_generation.h"
#include "platform/win/controls.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/window.h"
#include "save/saved_mission.h"
#include "ui/reader/reader_screen.h"
#include "ui/shell/saves_chooser.h"

namespace morvane::ui {

namespace {

constexpr int kInstructionsPicturePage = 300;
constexpr int kInstructionsPictureEnd = 2500;
constexpr int kInstructionsLine = 10;
constexpr int kInstructionsPage = 200;

// A band of y with both bounds excluded.
struct Band {
  int top;
  int bottom;
  bool Holds(int y) const { return y > top && y < bottom; }
};

// The title and the continue screen.
constexpr Band kInstructionsBand{140, 160};
constexpr Band kNewMissionBand{160, 180};
constexpr Band kLoadBand{180, 200};
constexpr Band kSaveBand{200, 220};
constexpr Band kContinueBand{220, 240};
constexpr Band kExitBand{240, 260};
// The mission select.
constexpr Band kNextBand{224, 250};
constexpr Band kBackBand{5, 80};
constexpr Band kStartBand{100, 200};
constexpr gfx::Rect kMissionCardArea{0, 100, 240, 210};

void RepaintMainWindow(App& app, bool erase) {
  win::InvalidateRect(app.screens.main, {}, erase);
}

void EnterPlay(App& app) {
  // A loaded or new mission has a new log: the reader must not keep an item of the old one.
  ForgetReaderItem(app);
  app.game.phase = GamePhase::kPlaying;
  ShowScreen(app, app.screens.map);
  RepaintMainWindow(app, true);
}

void OpenInstructions(App& app) {
  app.savedPhase = app.game.phase;
  app.game.phase = GamePhase::kInstructions;
  HideAllScreens(app);
  RepaintMainWindow(app, true);
  app.instructionsScrollBar = win::CreateControl(
      app.screens.main, {.kind = win::ControlKind::kScrollBar, .rect = {225, 0, 245, 300}});
  win::SetScrollRange(app.instructionsScrollBar, 0, kInstructionsPictureEnd,
                      kInstructionsPicturePage);
  win::SetScrollPos(app.instructionsScrollBar, 1);
  win::UpdateWindow(app.instructionsScrollBar);
}

void CloseInstructions(App& app) {
  win::DestroyWindow(app.instructionsScrollBar);
  app.instructionsScrollBar = {};
  app.game.phase = app.savedPhase;
  RepaintMainWindow(app, true);
}

void TitleTap(App& app, int y) {
  if (kInstructionsBand.Holds(y)) {
    OpenInstructions(app);
  } else if (kNewMissionBand.Holds(y)) {
    PlaySound(app, u"newday.wav");
    app.game.phase = GamePhase::kMissionSelect;
    HideAllScreens(app);
    RepaintMainWindow(app, true);
  } else if (kLoadBand.Holds(y)) {
    SavesChooser chooser(app);
    if (LoadMission(app.game, chooser)) EnterPlay(app);
  } else if (kSaveBand.Holds(y)) {
    SavesChooser chooser(app);
    SaveMission(app.game, chooser);
  } else if (kContinueBand.Holds(y)) {
    if (app.game.phase == GamePhase::kContinue) EnterPlay(app);
  } else if (kExitBand.Holds(y)) {
    win::DestroyWindow(app.screens.main);
  }
}

void MissionSelectTap(App& app, int y) {
  if (kNextBand.Holds(y)) {
    PlaySound(app, u"camera.wav");
    app.game.missionIndex = (app.game.missionIndex + 1) % kMissionCount;
    win::InvalidateRect(app.screens.main, kMissionCardArea, false);
    win::UpdateWindow(app.screens.main);
  } else if (kBackBand.Holds(y)) {
    app.game.phase = GamePhase::kTitle;
    RepaintMainWindow(app, false);
    win::UpdateWindow(app.screens.main);
  } else if (kStartBand.Holds(y)) {
    SetCursor(app.game.random, app.game.CurrentMission().seed);
    // Generation keeps the mission in hand when name.txt cannot be read; play then resumes it.
    GenerateMission(app.game);
    EnterPlay(app);
  }
}

}  // namespace

void PaintTitleScreens(App& app, DrawContext& dc) {
  switch (app.game.phase) {
    case GamePhase::kTitle:
      DrawBitmap(dc, u"startup.bmp", 0, 0);
      break;
    case GamePhase::kMissionSelect:
      DrawBitmap(dc, u"select_mission.bmp", 0, 0);
      DrawBitmap(dc, app.game.CurrentMission().bitmap, 20, 105);
      break;
    case GamePhase::kContinue:
      DrawBitmap(dc, u"startup.bmp", 0, 0);
      DrawBitmap(dc, u"continue_mission.bmp", 0, 220);
      break;
    case GamePhase::kInstructions:
      DrawBitmap(dc, u"instructions.bmp", 0, -win::ScrollPos(app.instructionsScrollBar));
      break;
    case GamePhase::kPlaying:
    case GamePhase::kMissionOver:
      break;
  }
}

void TitleScreensTap(App& app, win::Point point) {
  switch (app.game.phase) {
    case GamePhase::kTitle:
    case GamePhase::kContinue:
      TitleTap(app, point.y);
      break;
    case GamePhase::kMissionSelect:
      MissionSelectTap(app, point.y);
      break;
    case GamePhase::kInstructions:
      CloseInstructions(app);
      break;
    case GamePhase::kPlaying:
    case GamePhase::kMissionOver:
      break;
  }
}

void ScrollInstructions(App& app, const win::Message& message) {
  if (message.control != app.instructionsScrollBar || !message.control) return;
  int p = win::ScrollPos(app.instructionsScrollBar);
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
      p = static_cast<std::int16_t>(message.position);
      break;
    default:
      return;
  }
  win::SetScrollPos(app.instructionsScrollBar, p);
  RepaintMainWindow(app, false);
}

}  // namespace morvane::ui
