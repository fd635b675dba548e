#pragma once

#include "platform/win/dialog_template.h"

namespace morvane::ui {

// The controls of the suspect dialog.
enum SuspectControl : int {
  kPortrait = 1000,        // the person's picture
  kMoreAgents = 1001,      // puts one more free agent on the person
  kLessAgents = 1002,      // takes one agent off
  kPersonName = 1003,      // the person's name
  kLocationName = 1004,    // the town the person is in
  kTrackingRadio = 1005,   // the agents watch
  kResearchRadio = 1006,   // the agents dig into the person's past
  kBothRadio = 1007,       // the agents do both
  kViewDossier = 1008,     // turns to the dossier view
  kAssignedLabel = 1009,   // "Assigned", before the agents' icons
  kFirstAgentSlot = 1010,  // slots 1 to 5 are 1010 to 1014
  kAgentsLabel = 1015,     // "agents", after "Assigned"
  kActivityGroup = 1016,   // the frame around the three activities
  kDossierText = 1017,     // the dossier view: the entry on display
  kBackToAgents = 1018,    // the dossier view: back to the agent view
  kNextEntry = 1019,       // the dossier view: the next entry
  kPreviousEntry = 1020,   // the dossier view: the entry before
};

constexpr int kAgentSlotCount = 5;

// Dialog template 129: the suspect dialog, opened in its agent view.
extern const win::DialogTemplate kSuspectDialogTemplate;

}  // namespace morvane::ui
