#include "ui/session/session.h"

#include <cassert>

#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "ui/layout/asset_manifest.h"

namespace morvane::ui {

Session::Session(ScreenContext& context, ShellTasks& shell, std::span<const ScreenRow> table)
    : context_(context), shell_(shell) {
  for (const ScreenRow& row : table) {
    screens_.push_back({row.id, row.make(context, *this), row.inTopArea});
  }
}

void Session::CreateScreens() {
  for (Row& row : screens_) row.screen->Create();
}

Screen& Session::At(ScreenId id) {
  for (Row& row : screens_) {
    if (row.id == id) return *row.screen;
  }
  assert(false && "every screen has a row");
  return *screens_.front().screen;
}

Screen* Session::ScreenWithWindow(win::Hwnd window) {
  for (Row& row : screens_) {
    if (row.screen->Window() && row.screen->Window() == window) return row.screen.get();
  }
  return nullptr;
}

bool Session::InPlay() const {
  const GamePhase phase = context_.game.phase;
  return phase == GamePhase::kPlaying || phase == GamePhase::kMissionOver;
}

Screen* Session::ScreenOf(win::Hwnd window) {
  return InPlay() ? ScreenWithWindow(window) : &At(ScreenId::kTitles);
}

bool Session::MissionUnderWay() const {
  switch (context_.game.phase) {
    case GamePhase::kPlaying:
    case GamePhase::kContinue:
      return true;
    case GamePhase::kInstructions:
      return behindInstructions_ == GamePhase::kContinue;
    case GamePhase::kTitle:
    case GamePhase::kMissionSelect:
    case GamePhase::kMissionOver:
      return false;
  }
  return false;
}

void Session::WaitOnContinue() {
  context_.game.phase = GamePhase::kContinue;
}

void Session::KeyPressed(win::Key key) {
  if (!InPlay()) {
    At(ScreenId::kTitles).Key(key);
    return;
  }
  if (key != win::Key::kEscape) return;
  // Back: from the reader or the arrest screen to the map, as the globe does while the
  // mission is under way (the suspect dialog left open there shows again); on the map the
  // suspect dialog closes; else nothing.
  const win::Hwnd map = At(ScreenId::kMap).Window();
  if (currentScreen_ && currentScreen_ != map) {
    if (context_.game.phase == GamePhase::kPlaying) Show(ScreenId::kMap);
  } else {
    CloseSuspectDialog();
  }
}

bool Session::Wheel(win::Hwnd window, int notches) {
  Screen* screen = ScreenOf(window);
  return screen && screen->Wheel(notches);
}

gfx::Region Session::DrawnAnew() const {
  std::vector<gfx::Rect> rects;
  for (const Row& row : screens_) {
    const gfx::Region drawn = row.screen->DrawnAnew();
    rects.insert(rects.end(), drawn.Rects().begin(), drawn.Rects().end());
  }
  return gfx::Region(rects);
}

void Session::Show(ScreenId id) {
  win::Hwnd screen = At(id).Window();
  if (currentScreen_ && screen == currentScreen_) return;
  PlaySound(context_, layout::kClickSound.Utf16());
  if (currentScreen_) win::ShowWindow(currentScreen_, false);
  currentScreen_ = screen;
  win::ShowWindow(screen, true);
}

void Session::HideScreens(bool leave) {
  for (Row& row : screens_) {
    if (row.inTopArea) win::ShowWindow(row.screen->Window(), false);
  }
  if (leave) currentScreen_ = {};
}

// Every shown window paints by the phase, the map screen shown under the title too: a change
// of phase repaints them all, not only the main window around them.
void Session::RepaintScreen(bool erase) {
  win::InvalidateScreenArea(context_.system, win::ScreenRect(context_.main), erase);
}

void Session::Open(const Destination& destination) {
  Show(destination.screen);
  At(destination.screen).Opened(destination);
}

void Session::OpenSuspectDialog(std::int32_t person) {
  shell_.OpenSuspectDialog(At(ScreenId::kMap).Window(), person);
}

void Session::CloseSuspectDialog() {
  shell_.CloseSuspectDialog();
}

void Session::GameChanged() {
  for (Row& row : screens_) row.screen->GameChanged();
}

// However the mission ended, by the day's attack or by the arrest.
void Session::MissionEnded(MissionOutcome outcome) {
  context_.game.phase = GamePhase::kMissionOver;
  // The dialog goes before the news is shown.
  CloseSuspectDialog();
  shell_.KeepEnding(outcome);
  // The desk shows the one way on from now, the map its stamp.
  GameChanged();
  Destination news{.screen = ScreenId::kReader, .tray = ReaderFamily::kMemos};
  At(news.screen).Opened(news);
  Show(news.screen);
}

void Session::OpenInstructions() {
  behindInstructions_ = context_.game.phase;
  context_.game.phase = GamePhase::kInstructions;
  HideScreens(false);
  RepaintScreen(true);
}

void Session::CloseInstructions() {
  context_.game.phase = behindInstructions_;
  RepaintScreen(true);
}

void Session::OpenMissionSelect() {
  context_.game.phase = GamePhase::kMissionSelect;
  HideScreens(false);
  RepaintScreen(true);
}

void Session::BackToTitle() {
  context_.game.phase = GamePhase::kTitle;
  RepaintScreen(false);
  win::UpdateWindow(context_.main);
}

void Session::EnterPlay() {
  context_.game.phase = GamePhase::kPlaying;
  // A loaded or new mission has a new log: the screens let go of what they showed of the old.
  GameChanged();
  Show(ScreenId::kMap);
  RepaintScreen(true);
  KeepMission();
}

void Session::LeavePlay() {
  HideScreens(true);
  context_.game.phase =
      context_.game.phase == GamePhase::kPlaying ? GamePhase::kContinue : GamePhase::kTitle;
  CloseSuspectDialog();
  win::InvalidateRect(context_.main, std::nullopt, true);
  win::UpdateWindow(context_.main);
}

void Session::SaveMission() {
  shell_.SaveMission();
}

void Session::LoadMission() {
  // The dialog may stay open across inputs; play starts once a file is loaded.
  shell_.LoadMission([this] { EnterPlay(); });
}

void Session::ExitGame() {
  shell_.ExitGame();
}

void Session::KeepMission() {
  shell_.KeepMission();
}

}  // namespace morvane::ui
