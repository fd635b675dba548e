#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "game/game_state.h"
#include "game/mission_records.h"
#include "platform/sound/sound_player.h"
#include "platform/win/fresh_frame.h"
#include "platform/win/message.h"
#include "ui/draw/draw.h"
#include "ui/screen/screen_context.h"
#include "ui/session/host_commands.h"
#include "ui/session/session.h"
#include "ui/session/settings.h"
#include "ui/shell/focus.h"

namespace morvane::ui {

inline constexpr std::u16string_view kMainWindowTitle = u"Morvane";

class SuspectDialog;

// The game while it runs: the rules' state, the main window, and the session, which holds the
// screens of the screen table and is their navigation. The App carries out what the session
// leaves to the shell.
class App final : public ShellTasks {
 public:
  // The mission records are kept in `recordsFile`; without one they last for the run.
  App(win::WindowSystem& windowSystem, sound::SoundPlayer& soundPlayer, DataFolder data,
      std::filesystem::path saves, std::optional<std::filesystem::path> recordsFile = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  win::WindowSystem& system;
  sound::SoundPlayer& sound;
  const std::filesystem::path savesFolder;
  const std::optional<std::filesystem::path> recordsFile;
  GameState game;
  // How each mission went when it was played to its end.
  MissionRecords records;
  // The main window: the desk bar below, the screens of the top area above.
  win::Hwnd main;
  // What every screen works with.
  ScreenContext context;
  // The keyboard's and the pad's focus, and the voice that says what shows.
  Focus focus;
  // The phase, the screens and the screen shown.
  Session session;
  // The player's settings, for the run until main keeps them, and the player's commands.
  PlayerSettings settings;
  HostCommands commands;

  // Makes the main window and every screen's windows, in the table's order.
  void CreateWindows();
  // What checking the frame against a fresh paint needs: a paint that leaves the random
  // cursor where it was and plays nothing, and what the screens draw anew left out.
  win::FrameCheck FrameCheck();

  // What the session leaves to the shell.
  void OpenSuspectDialog(win::Hwnd map, std::int32_t person) override;
  void CloseSuspectDialog() override;
  void SaveMission() override;
  void LoadMission(std::function<void()> loaded) override;
  void ExitGame() override;
  void KeepMission() override;
  void KeepEnding(MissionOutcome outcome) override;

 private:
  std::unique_ptr<SuspectDialog> suspect_;
};

}  // namespace morvane::ui
