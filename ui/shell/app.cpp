#include "ui/shell/app.h"

#include <cassert>
#include <iostream>

#include "platform/win/window.h"
#include "ui/arrest/arrest_screen.h"
#include "ui/desk/desk_bar.h"
#include "ui/desk/map_screen.h"
#include "ui/draw/draw.h"
#include "ui/reader/reader_screen.h"
#include "ui/shell/mission_files.h"
#include "ui/shell/mission_records_kept.h"
#include "ui/shell/resources.h"
#include "ui/shell/screen_table.h"
#include "ui/suspect/suspect_dialog.h"
#include "ui/titles/title_screens.h"

namespace morvane::ui {

App::App(win::WindowSystem& windowSystem, sound::SoundPlayer& soundPlayer, DataFolder data,
         std::filesystem::path saves, std::optional<std::filesystem::path> recordsFile)
    : system(windowSystem),
      sound(soundPlayer),
      savesFolder(std::move(saves)),
      recordsFile(std::move(recordsFile)),
      context{.game = game,
              .system = system,
              .sound = sound,
              .windowClass = LoadStringResource(kClassNameString),
              .main = main,
              .records = records},
      focus(system, game),
      suspect_(std::make_unique<SuspectDialog>(context, *this)) {
  game.data = std::move(data);
  system.fontFolder = FontFolder(game.data);
  system.focus = &focus;
  for (const ScreenRow& row : ScreenTable()) {
    screens_.push_back({row.id, row.make(context, *this), row.inTopArea});
  }
}

App::~App() {
  system.focus = nullptr;
}

void App::CreateWindows() {
  main = win::CreateAppWindow(
      system, {.className = context.windowClass, .title = kMainWindowTitle, .visible = true});
  win::UpdateWindow(main);
  for (Row& row : screens_) row.screen->Create();
}

Screen& App::At(ScreenId id) {
  for (Row& row : screens_) {
    if (row.id == id) return *row.screen;
  }
  assert(false && "every screen has a row");
  return *screens_.front().screen;
}

Screen* App::ScreenWithWindow(win::Hwnd window) {
  for (Row& row : screens_) {
    if (row.screen->Window() && row.screen->Window() == window) return row.screen.get();
  }
  return nullptr;
}

Screen* App::ScreenOf(win::Hwnd window) {
  const bool inPlay = game.phase == GamePhase::kPlaying || game.phase == GamePhase::kMissionOver;
  return inPlay ? ScreenWithWindow(window) : &At(ScreenId::kTitles);
}

bool App::MissionUnderWay() {
  switch (game.phase) {
    case GamePhase::kPlaying:
    case GamePhase::kContinue:
      return true;
    case GamePhase::kInstructions:
      return As<TitleScreens>(ScreenId::kTitles).PhaseBehindInstructions() == GamePhase::kContinue;
    case GamePhase::kTitle:
    case GamePhase::kMissionSelect:
    case GamePhase::kMissionOver:
      return false;
  }
  return false;
}

void App::KeyPressed(win::Key key) {
  const bool inPlay = game.phase == GamePhase::kPlaying || game.phase == GamePhase::kMissionOver;
  if (inPlay) {
    if (key != win::Key::kEscape) return;
    // Back: from the reader or the arrest screen to the map, as the globe does while the
    // mission is under way (the suspect dialog left open there shows again); on the map the
    // suspect dialog closes; else nothing.
    const win::Hwnd map = At(ScreenId::kMap).Window();
    if (currentScreen_ && currentScreen_ != map) {
      if (game.phase == GamePhase::kPlaying) Show(ScreenId::kMap);
    } else {
      CloseSuspectDialog();
    }
    return;
  }
  At(ScreenId::kTitles).Key(key);
}

bool App::Wheel(win::Hwnd window, int notches) {
  Screen* screen = ScreenOf(window);
  return screen && screen->Wheel(notches);
}

win::FrameCheck App::FrameCheck() {
  return {
      .paintUnseen =
          [this](const std::function<void()>& paint) {
            const std::int32_t cursor = game.random.cursor;
            context.quiet = true;
            paint();
            context.quiet = false;
            game.random.cursor = cursor;
          },
      .drawnAnew = [this] { return As<ArrestScreen>(ScreenId::kArrest).DescriptionOnScreen(); }};
}

void App::Show(ScreenId id) {
  win::Hwnd screen = At(id).Window();
  if (currentScreen_ && screen == currentScreen_) return;
  PlaySound(context, u"click.wav");
  if (currentScreen_) win::ShowWindow(currentScreen_, false);
  currentScreen_ = screen;
  win::ShowWindow(screen, true);
}

void App::HideScreens() {
  for (Row& row : screens_) {
    if (row.inTopArea) win::ShowWindow(row.screen->Window(), false);
  }
}

void App::LeaveScreens() {
  HideScreens();
  currentScreen_ = {};
}

void App::OpenReader(ReaderFamily family) {
  Show(ScreenId::kReader);
  ReadNextItem(family);
}

void App::ReadNextItem(ReaderFamily family) {
  As<ReaderScreen>(ScreenId::kReader).ShowNextItem(family);
}

void App::ForgetReaderItem() {
  As<ReaderScreen>(ScreenId::kReader).ForgetItem();
}

void App::OpenArrest() {
  Show(ScreenId::kArrest);
  As<ArrestScreen>(ScreenId::kArrest).FillNameSelectors();
}

void App::OpenSuspectDialog(std::int32_t person) {
  suspect_->Open(At(ScreenId::kMap).Window(), person);
}

void App::CloseSuspectDialog() {
  suspect_->Close();
}

void App::MissionEnded(MissionOutcome outcome) {
  CloseSuspectDialog();
  // The ending is on record before the slot goes: a program killed between the two then offers
  // the mission's last day again rather than losing how it ended.
  KeepMissionEnding(*this, outcome);
  ForgetResumeSlot(*this);
  // The desk shows the one way on from now.
  RepaintDesk();
}

void App::RepaintTrays() {
  As<DeskBar>(ScreenId::kDesk).RepaintTrays();
}

void App::RepaintDesk() {
  win::InvalidateRect(main, std::nullopt, true);
}

void App::RepaintMap() {
  As<MapScreen>(ScreenId::kMap).Repaint();
}

void App::RepaintFreeAgents(bool returned) {
  As<MapScreen>(ScreenId::kMap).RepaintFreeAgents(returned);
}

void App::SaveMission() {
  SaveFromDialog(*this);
}

void App::LoadMission(std::function<void()> loaded) {
  LoadFromDialog(*this, std::move(loaded));
}

void App::ExitGame() {
  LeaveGame(*this);
}

void App::KeepMission() {
  KeepResumeSlot(*this, std::cerr);
}

}  // namespace morvane::ui
