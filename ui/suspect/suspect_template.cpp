#include "ui/suspect/suspect_template.h"

#include "ui/words/suspect_words.h"

namespace morvane::ui {
namespace {

using win::ControlKind;

// In dialog units, in the order the controls are made. The portrait's control grows to its
// picture, down to the agent row, so "Assigned agents" stands on one line beside it, above the
// agents' icons. The agent slots are the icon's size, so an empty slot covers nothing of the
// buttons below it.
constexpr win::DialogItem kSuspectItems[] = {
    {kPortrait, ControlKind::kStaticPicture, u"", 5, 1, 22, 17, true, true},
    {kMoreAgents, ControlKind::kPushButton, kMoreAgentsCaption, 69, 62, 51, 12},
    {kLessAgents, ControlKind::kPushButton, kLessAgentsCaption, 69, 75, 51, 12},
    {kPersonName, ControlKind::kStaticText, u"Static", 38, 1, 81, 16},
    {kLocationName, ControlKind::kStaticText, u"Static", 38, 15, 71, 8},
    {kTrackingRadio, ControlKind::kRadioButton, kTrackingCaption, 6, 54, 53, 10},
    {kResearchRadio, ControlKind::kRadioButton, kResearchCaption, 6, 64, 54, 10},
    {kBothRadio, ControlKind::kRadioButton, kBothCaption, 6, 75, 52, 10},
    {kActivityGroup, ControlKind::kGroupBox, kAgentActivityCaption, 4, 44, 64, 43},
    {kViewDossier, ControlKind::kPushButton, kViewDossierCaption, 69, 48, 51, 12},
    {kFirstAgentSlot, ControlKind::kStaticPicture, u"", 52, 31, 11, 16},
    {kAssignedLabel, ControlKind::kStaticText, kAssignedCaption, 38, 23, 32, 8},
    {kFirstAgentSlot + 1, ControlKind::kStaticPicture, u"", 64, 31, 11, 16},
    {kFirstAgentSlot + 2, ControlKind::kStaticPicture, u"", 76, 31, 11, 16},
    {kFirstAgentSlot + 3, ControlKind::kStaticPicture, u"", 88, 31, 11, 16},
    {kFirstAgentSlot + 4, ControlKind::kStaticPicture, u"", 100, 31, 11, 16},
    {kAgentsLabel, ControlKind::kStaticText, kAgentsCaption, 68, 23, 30, 8},
    {kDossierText, ControlKind::kMultiLineText, u"", 3, 34, 84, 53, false, true},
    {kBackToAgents, ControlKind::kPushButton, kBackToAgentsCaption, 89, 48, 32, 12, false},
    {kNextEntry, ControlKind::kPushButton, kNextEntryCaption, 89, 62, 32, 12, false},
    {kPreviousEntry, ControlKind::kPushButton, kPreviousEntryCaption, 89, 75, 32, 12, false},
};

}  // namespace

const win::DialogTemplate kSuspectDialogTemplate{
    .cx = 123, .cy = 90, .caption = u"g", .items = kSuspectItems};

}  // namespace morvane::ui
