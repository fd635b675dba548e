#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/game_phase.h"
#include "game/mission_records.h"
#include "platform/gfx/region.h"
#include "platform/win/message.h"
#include "ui/screen/navigation.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_context.h"

namespace morvane::ui {

// A row of the screen table: which screen, how it is made, and whether it is one of the
// screens that take turns in the top area.
struct ScreenRow {
  ScreenId id;
  std::unique_ptr<Screen> (*make)(ScreenContext& context, Navigation& navigation);
  bool inTopArea;
};

// What the session leaves to the shell around it: the suspect dialog, the file dialogs, the
// resume slot and the mission records.
class ShellTasks {
 public:
  // Opens the suspect dialog of a person over `map`, closing the open one first.
  virtual void OpenSuspectDialog(win::Hwnd map, std::int32_t person) = 0;
  virtual void CloseSuspectDialog() = 0;
  virtual void SaveMission() = 0;
  // Asks for a saved mission and loads it; `loaded` runs only when one was.
  virtual void LoadMission(std::function<void()> loaded) = 0;
  virtual void ExitGame() = 0;
  // Keeps the mission under way in the resume slot now; nothing when none is under way.
  virtual void KeepMission() = 0;
  // The mission ended as `outcome` says: nothing is left to resume, and its record is kept.
  virtual void KeepEnding(MissionOutcome outcome) = 0;

 protected:
  ~ShellTasks() = default;
};

// The game as the player goes through it: the phase, the screen shown, and the one notice that
// the game changed. It alone sets the phase, from what the screens ask and the rules answer;
// the screens reach it as their navigation.
class Session final : public Navigation {
 public:
  // Makes every screen of `table`, each given this session as its navigation.
  Session(ScreenContext& context, ShellTasks& shell, std::span<const ScreenRow> table);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Makes every screen's windows, in the table's order; the main window stands already.
  void CreateScreens();
  // The screen of a row of the table.
  Screen& At(ScreenId id);
  // The screen that takes the messages of a window: the title screens while no mission is in
  // play, else the screen the window belongs to; none for a window of no screen.
  Screen* ScreenOf(win::Hwnd window);
  Screen* ScreenWithWindow(win::Hwnd window);

  // Whether the mission in hand is one the player can go on with: in play, or left for the
  // continue page (and perhaps the instructions from there).
  bool MissionUnderWay() const;
  // A mission kept when the program last ended waits on the continue page.
  void WaitOnContinue();
  // A key the modal dialogs did not take: in play, Escape goes back.
  void KeyPressed(win::Key key);
  // The mouse wheel over a window of the game; answers whether something scrolled.
  bool Wheel(win::Hwnd window, int notches);
  // What the screens draw anew from the random table at every paint, in frame coordinates.
  gfx::Region DrawnAnew() const;

  // Navigation.
  void Open(const Destination& destination) override;
  void OpenSuspectDialog(std::int32_t person) override;
  void CloseSuspectDialog() override;
  void GameChanged() override;
  void MissionEnded(MissionOutcome outcome) override;
  void OpenInstructions() override;
  void CloseInstructions() override;
  void OpenMissionSelect() override;
  void BackToTitle() override;
  void EnterPlay() override;
  void LeavePlay() override;
  void SaveMission() override;
  void LoadMission() override;
  void ExitGame() override;
  void KeepMission() override;

 private:
  struct Row {
    ScreenId id;
    std::unique_ptr<Screen> screen;
    bool inTopArea;
  };

  bool InPlay() const;
  // Makes a screen of the top area the visible one, with a click; nothing when it already is.
  void Show(ScreenId id);
  // Hides the screens of the top area, and (`leave`) leaves none current.
  void HideScreens(bool leave);
  // Repaints every shown window: the title pages paint every window by the phase.
  void RepaintScreen(bool erase);

  ScreenContext& context_;
  ShellTasks& shell_;
  std::vector<Row> screens_;
  win::Hwnd currentScreen_;  // the screen last shown, or none
  GamePhase behindInstructions_ = GamePhase::kTitle;
};

}  // namespace morvane::ui
