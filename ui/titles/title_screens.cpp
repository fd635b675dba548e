#include "ui/titles/title_screens.h"

#include <algorithm>

#include "game/mission_generation.h"
#include "platform/win/controls.h"
#include "platform/win/message_box.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "ui/screen/failure_words.h"

namespace morvane::ui {

namespace {

// The instructions' scroll bar: the picture's range and the page its thumb stands for.
constexpr int kInstructionsPicturePage = 300;
constexpr int kInstructionsPictureEnd = 2500;
// How far a line and a page move the instructions.
constexpr int kInstructionsLine = 10;
constexpr int kInstructionsPage = 200;

// The keys act as the scroll bar's parts do: the arrows a line, Page Up/Down a page.
struct ScrollStep {
  win::ScrollRequest request;
  win::Key key;
  int amount;
};
constexpr ScrollStep kScrollSteps[] = {
    {win::kLineUp, win::Key::kUp, -kInstructionsLine},
    {win::kLineDown, win::Key::kDown, kInstructionsLine},
    {win::kPageUp, win::Key::kPageUp, -kInstructionsPage},
    {win::kPageDown, win::Key::kPageDown, kInstructionsPage},
};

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

}  // namespace

// Every shown window paints by the phase, the map screen shown under the title too: a change
// of phase repaints them all, not only the main window around them.
void TitleScreens::RepaintScreen(bool erase) {
  win::InvalidateScreenArea(context_.system, win::ScreenRect(context_.main), erase);
}

void TitleScreens::EnterPlay() {
  // A loaded or new mission has a new log: the reader must not keep an item of the old one.
  navigation_.ForgetReaderItem();
  context_.game.phase = GamePhase::kPlaying;
  navigation_.Show(ScreenId::kMap);
  RepaintScreen(true);
}

void TitleScreens::OpenInstructions() {
  savedPhase_ = context_.game.phase;
  context_.game.phase = GamePhase::kInstructions;
  navigation_.HideScreens();
  RepaintScreen(true);
  instructionsScrollBar_ = win::CreateControl(
      context_.main, {.kind = win::ControlKind::kScrollBar, .rect = {225, 0, 245, 300}});
  win::SetScrollRange(instructionsScrollBar_, 0, kInstructionsPictureEnd, kInstructionsPicturePage);
  win::SetScrollPos(instructionsScrollBar_, 1);
  win::UpdateWindow(instructionsScrollBar_);
}

void TitleScreens::CloseInstructions() {
  win::DestroyWindow(instructionsScrollBar_);
  instructionsScrollBar_ = {};
  context_.game.phase = savedPhase_;
  RepaintScreen(true);
}

void TitleScreens::TitleTap(int y) {
  if (kInstructionsBand.Holds(y)) {
    OpenInstructions();
  } else if (kNewMissionBand.Holds(y)) {
    PlaySound(context_, u"newday.wav");
    missionInHand_ = context_.game.missionIndex;
    context_.game.phase = GamePhase::kMissionSelect;
    navigation_.HideScreens();
    RepaintScreen(true);
  } else if (kLoadBand.Holds(y)) {
    // The dialog may stay open across inputs; play starts once a file is loaded.
    navigation_.LoadMission([this] { EnterPlay(); });
  } else if (kSaveBand.Holds(y)) {
    navigation_.SaveMission();
  } else if (kContinueBand.Holds(y)) {
    if (context_.game.phase == GamePhase::kContinue) EnterPlay();
  } else if (kExitBand.Holds(y)) {
    navigation_.ExitGame();
  }
}

void TitleScreens::MissionSelectTap(int y) {
  if (kNextBand.Holds(y)) {
    PlaySound(context_, u"camera.wav");
    context_.game.missionIndex = (context_.game.missionIndex + 1) % kMissionCount;
    win::InvalidateRect(context_.main, kMissionCardArea, false);
    win::UpdateWindow(context_.main);
  } else if (kBackBand.Holds(y)) {
    context_.game.phase = GamePhase::kTitle;
    RepaintScreen(false);
    win::UpdateWindow(context_.main);
  } else if (kStartBand.Holds(y)) {
    StartMission();
  }
}

// A mission that cannot be built leaves everything as it was before the mission select: the
// mission in hand, its index and calendar, and the random cursor; the player is told.
void TitleScreens::StartMission() {
  GameState& game = context_.game;
  const MissionExpected built = StartMissionFromSeed(game, game.missionIndex);
  if (built) {
    EnterPlay();
    return;
  }
  game.missionIndex = missionInHand_;
  win::InvalidateRect(context_.main, kMissionCardArea, false);
  win::ShowNotice(context_.main, u"Morvane",
                  u"The mission could not be started: " + MissionWords(built.error()) +
                      u". The mission in hand is kept.");
}

void TitleScreens::Paint(DrawContext& dc) {
  switch (context_.game.phase) {
    case GamePhase::kTitle:
      DrawBitmap(dc, u"startup.bmp", 0, 0);
      break;
    case GamePhase::kMissionSelect:
      DrawBitmap(dc, u"select_mission.bmp", 0, 0);
      DrawBitmap(dc, context_.game.CurrentMission().bitmap, 20, 105);
      break;
    case GamePhase::kContinue:
      DrawBitmap(dc, u"startup.bmp", 0, 0);
      DrawBitmap(dc, u"continue_mission.bmp", 0, 220);
      break;
    case GamePhase::kInstructions:
      DrawBitmap(dc, u"instructions.bmp", 0, -win::ScrollPos(instructionsScrollBar_));
      break;
    case GamePhase::kPlaying:
    case GamePhase::kMissionOver:
      break;
  }
}

void TitleScreens::Tap(win::Point point) {
  switch (context_.game.phase) {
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
  if (message.control != instructionsScrollBar_ || !message.control) return;
  if (message.code == win::kThumbPosition || message.code == win::kThumbTrack) {
    win::SetScrollPos(instructionsScrollBar_, static_cast<std::int16_t>(message.position));
    RepaintScreen(false);
    return;
  }
  const auto step = std::find_if(std::begin(kScrollSteps), std::end(kScrollSteps),
                                 [&](const ScrollStep& s) { return s.request == message.code; });
  if (step != std::end(kScrollSteps)) ScrollInstructionsBy(step->amount);
}

void TitleScreens::ScrollInstructionsBy(int amount) {
  win::SetScrollPos(instructionsScrollBar_, win::ScrollPos(instructionsScrollBar_) + amount);
  RepaintScreen(false);
}

void TitleScreens::Key(win::Key key) {
  if (context_.game.phase != GamePhase::kInstructions) return;
  if (key == win::Key::kEscape) {
    CloseInstructions();
    return;
  }
  const auto step = std::find_if(std::begin(kScrollSteps), std::end(kScrollSteps),
                                 [&](const ScrollStep& s) { return s.key == key; });
  if (step != std::end(kScrollSteps)) ScrollInstructionsBy(step->amount);
}

void TitleScreens::MakeOffer(win::Offer& offer) {
  // The instructions scroll with the keys that scroll them today, wherever the focus is.
  if (context_.game.phase == GamePhase::kInstructions) {
    for (const ScrollStep& s : kScrollSteps) offer.ownKeys.push_back(s.key);
  }
}

// Anywhere over the instructions the wheel scrolls them, a line a notch.
bool TitleScreens::Wheel(int notches) {
  if (context_.game.phase != GamePhase::kInstructions) return false;
  ScrollInstructionsBy(notches * kInstructionsLine);
  return true;
}

}  // namespace morvane::ui
