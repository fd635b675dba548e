/*
 * Ties the rules' state, the window system, the sound and the session together for one run of the
 * game. The constructor hooks the focus and the commands into the window system, and the
 * destructor unhooks them. CreateWindows then makes the windows, and what the session asks of the
 * shell is handed on to the functions that do it.
 */
#include "ui/shell/app.h"

#include <iostream>

#include "platform/win/window.h"
#include "ui/shell/mission_files.h"
#include "ui/shell/mission_records_kept.h"
#include "ui/shell/resources.h"
#include "ui/shell/screen_table.h"
#include "ui/shell/settings_page_rows.h"
#include "ui/suspect/suspect_dialog.h"

namespace morvane::ui {

// Members are built in the order the class declares them, not the order written here. game, main
// and records stand before context, and settings before commands, so that each constructor gets
// what is already built; keep this when moving a declaration.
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
      session(context, *this, ScreenTable()),
      commands(context, settings),
      suspect_(std::make_unique<SuspectDialog>(context, session)) {
  game.data = std::move(data);
  // Read from game.data, because data was moved from on the line above.
  system.fontFolder = FontFolder(game.data);
  system.focus = &focus;
  system.commands = &commands;
  focus.speaker = &commands.voice;
  commands.toggleSettings = [this] { ToggleSettingsPage(*this); };
}

// The window system is only referenced and goes on after the App, so it must not keep pointers to
// members about to be destroyed.
App::~App() {
  system.focus = nullptr;
  system.commands = nullptr;
}

void App::CreateWindows() {
  main = win::CreateAppWindow(
      system, {.className = context.windowClass, .title = kMainWindowTitle, .visible = true});
  win::UpdateWindow(main);
  session.CreateScreens();
}

win::FrameCheck App::FrameCheck() {
  return {.paintUnseen =
              [this](const std::function<void()>& paint) {
                // Painting may draw random numbers. With the cursor at 40, a paint that moves it
                // to 43 ends with 40 again, so the check does not alter the game's later draws.
                const std::int32_t cursor = game.random.cursor;
                context.quiet = true;
                paint();
                context.quiet = false;
                game.random.cursor = cursor;
              },
          .drawnAnew = [this] { return session.DrawnAnew(); }};
}

void App::OpenSuspectDialog(win::Hwnd map, std::int32_t person) {
  suspect_->Open(map, person);
}

void App::CloseSuspectDialog() {
  suspect_->Close();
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

// The ending is on record before the slot goes: a program killed between the two then offers
// the mission's last day again rather than losing how it ended.
void App::KeepEnding(MissionOutcome outcome) {
  KeepMissionEnding(*this, outcome);
  ForgetResumeSlot(*this);
}

}  // namespace morvane::ui
