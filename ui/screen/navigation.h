#pragma once

#include <cstdint>
#include <functional>

#include "game/mission_records.h"
#include "ui/screen/reader_family.h"
#include "ui/screen/screen.h"

namespace morvane::ui {

// How a screen reaches the others: the shell answers, so that no screen includes another.
class Navigation {
 public:
  // Makes a screen of the top area the visible one, with a click; nothing when it already is.
  virtual void Show(ScreenId screen) = 0;
  // Hides the screens of the top area; the current screen stays as it was.
  virtual void HideScreens() = 0;
  // Hides them and leaves none current, as when play is left for the continue screen.
  virtual void LeaveScreens() = 0;

  // Shows the reader on the oldest unread item of a family.
  virtual void OpenReader(ReaderFamily family) = 0;
  // Turns the reader, shown or not, to the oldest unread item of a family; with none left it
  // returns to the map.
  virtual void ReadNextItem(ReaderFamily family) = 0;
  // Forgets the reader's item; for when the event log is rebuilt under a hidden reader.
  virtual void ForgetReaderItem() = 0;
  // Shows the arrest screen with its lists filled anew.
  virtual void OpenArrest() = 0;
  // Opens the suspect dialog of a person over the map, closing the open one first.
  virtual void OpenSuspectDialog(std::int32_t person) = 0;
  // Closes the open suspect dialog, if any, which puts its person's agents to their new work.
  virtual void CloseSuspectDialog() = 0;
  // The mission has just ended as `outcome` says: it takes no more orders (the suspect dialog
  // closes), there is nothing left to resume, its record is kept, and the desk shows the one
  // way on.
  virtual void MissionEnded(MissionOutcome outcome) = 0;

  // Repaint requests for what another screen shows: the desk bar's trays, the whole desk bar,
  // the whole map with its free-agent strip (painted now), and the free-agent strip where one agent
  // icon went away or (`returned`) came back.
  virtual void RepaintTrays() = 0;
  virtual void RepaintDesk() = 0;
  virtual void RepaintMap() = 0;
  virtual void RepaintFreeAgents(bool returned) = 0;

  // The saved missions, through the file dialogs: saves the mission in hand into a file the
  // player picks; loads one, running `loaded` only when it was; and leaves the game, keeping
  // the mission under way (the player is asked first when it cannot be kept).
  virtual void SaveMission() = 0;
  virtual void LoadMission(std::function<void()> loaded) = 0;
  virtual void ExitGame() = 0;
  // Keeps the mission under way in the resume slot now, as leaving the game does: at each new
  // day, and when a mission is started, loaded or saved, so that a program killed loses at most
  // the day in play.
  virtual void KeepMission() = 0;

 protected:
  ~Navigation() = default;
};

}  // namespace morvane::ui
