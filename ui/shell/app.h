#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/mission_records.h"
#include "platform/sound/sound_player.h"
#include "platform/win/fresh_frame.h"
#include "platform/win/message.h"
#include "ui/draw/draw.h"
#include "ui/screen/navigation.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_context.h"
#include "ui/shell/focus.h"

namespace morvane::ui {

inline constexpr std::u16string_view kMainWindowTitle = u"Morvane";

class SuspectDialog;

// The game while it runs: the rules' state, the main window, and the screens of the screen
// table, which work in the context and reach each other through the navigation the App gives
// them.
class App final : public Navigation {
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

  // Makes the main window and every screen's windows, in the table's order.
  void CreateWindows();
  // The screen of a row of the table.
  Screen& At(ScreenId id);
  // The screen that takes the messages of a window: the title screens while no mission is in
  // play, else the screen the window belongs to; none for a window of no screen.
  Screen* ScreenOf(win::Hwnd window);
  Screen* ScreenWithWindow(win::Hwnd window);

  // Whether the mission in hand is one the player can go on with: in play, or left for the
  // continue screen (and perhaps the instructions from there).
  bool MissionUnderWay();
  // A key the modal dialogs did not take: in play, Escape goes back.
  void KeyPressed(win::Key key);
  // The mouse wheel over a window of the game; answers whether something scrolled.
  bool Wheel(win::Hwnd window, int notches);
  // What checking the frame against a fresh paint needs: a paint that leaves the random
  // cursor where it was and plays nothing, and the role description left out.
  win::FrameCheck FrameCheck();

  // Navigation.
  void Show(ScreenId screen) override;
  void HideScreens() override;
  void LeaveScreens() override;
  void OpenReader(ReaderFamily family) override;
  void ReadNextItem(ReaderFamily family) override;
  void ForgetReaderItem() override;
  void OpenArrest() override;
  void OpenSuspectDialog(std::int32_t person) override;
  void CloseSuspectDialog() override;
  void MissionEnded(MissionOutcome outcome) override;
  void RepaintTrays() override;
  void RepaintDesk() override;
  void RepaintMap() override;
  void RepaintFreeAgents(bool returned) override;
  void SaveMission() override;
  void LoadMission(std::function<void()> loaded) override;
  void ExitGame() override;
  void KeepMission() override;

 private:
  struct Row {
    ScreenId id;
    std::unique_ptr<Screen> screen;
    bool inTopArea;
  };
  template <class T>
  T& As(ScreenId id) {
    return static_cast<T&>(At(id));
  }

  std::vector<Row> screens_;
  win::Hwnd currentScreen_;  // the screen last shown, or none
  std::unique_ptr<SuspectDialog> suspect_;
};

}  // namespace morvane::ui
