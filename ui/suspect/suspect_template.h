#pragma once

#include "platform/win/dialog_template.h"

namespace morvane::ui {

// The controls of the suspect dialog.
enum SuspectControl : int {
  kPortrait = 1000,
  kMoreAgents = 1001,
  kLessAgents = 1002,
  kPersonName = 1003,
  kLocationName = 1004,
  kTrackingRadio = 1005,
  kResearchRadio = 1006,
  kBothRadio = 1007,
  kViewDossier = 1008,
  kAssignedLabel = 1009,
  kFirstAgentSlot = 1010,  // slots 1 to 5 are 1010 to 1014
  kAgentsLabel = 1015,
  kActivityGroup = 1016,
  kDossierText = 1017,
  kBackToAgents = 1018,
  kNextEntry = 1019,
  kPreviousEntry = 1020,
};

constexpr int kAgentSlotCount = 5;

// Dialog template 129: the suspect dialog, opened in its agent view.
extern const win::DialogTemplate kSuspectDialogTemplate;

}  // namespace morvane::ui
