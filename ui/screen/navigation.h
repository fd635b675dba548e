#pragma once

#include <cstdint>

#include "game/mission_records.h"
#include "ui/screen/screen.h"

namespace morvane::ui {

// What a screen asks of the game around it: the session answers, so that no screen includes
// another, sets the game's phase or chooses the screen shown.
class Navigation {
 public:
  // Shows the screen asked for in the top area, with a click unless it shows already, and lets
  // it bring itself up to date.
  virtual void Open(const Destination& destination) = 0;
  // Opens the suspect dialog of a person over the map, closing the open one first.
  virtual void OpenSuspectDialog(std::int32_t person) = 0;
  // Closes the open suspect dialog, if any, which puts its person's agents to their new work.
  virtual void CloseSuspectDialog() = 0;
  // The screen changed the game: every screen hears of it and invalidates what it shows.
  virtual void GameChanged() = 0;
  // The rules answered that the mission has just ended as `outcome` says: it takes no more
  // orders, there is nothing left to resume, its record is kept, and the news shows, with the
  // desk's one way on.
  virtual void MissionEnded(MissionOutcome outcome) = 0;

  // The ways between the title pages and play.
  // The instructions over the title page on show, and back to that page.
  virtual void OpenInstructions() = 0;
  virtual void CloseInstructions() = 0;
  // The mission files, and back from them to the title.
  virtual void OpenMissionSelect() = 0;
  virtual void BackToTitle() = 0;
  // Play of the mission in hand (new, loaded or continued), on the map.
  virtual void EnterPlay() = 0;
  // Out of play: to the continue page, or to the title once the mission is over.
  virtual void LeavePlay() = 0;

  // The saved missions, through the file dialogs: saves the mission in hand into a file the
  // player picks; loads one, and play starts once it is loaded; and leaves the game, keeping
  // the mission under way (the player is asked first when it cannot be kept).
  virtual void SaveMission() = 0;
  virtual void LoadMission() = 0;
  virtual void ExitGame() = 0;
  // A new day is done: the mission under way is kept in the resume slot, as leaving keeps it
  // (play entered and a save keep it too), so that a program killed loses at most the day in
  // play.
  virtual void KeepMission() = 0;

 protected:
  ~Navigation() = default;
};

}  // namespace morvane::ui
