#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane::ui {

// The suspect dialog's words.

// Its controls' captions, as the dialog's template prints them (NUL-ended, as it takes them).
inline constexpr char16_t kMoreAgentsCaption[] = u"More agents";
inline constexpr char16_t kLessAgentsCaption[] = u"Less agents";
inline constexpr char16_t kTrackingCaption[] = u"Tracking";
inline constexpr char16_t kResearchCaption[] = u"Research";
inline constexpr char16_t kBothCaption[] = u"Both";
inline constexpr char16_t kAgentActivityCaption[] = u"Agent activity";
inline constexpr char16_t kViewDossierCaption[] = u"View dossier";
// "Assigned" and "agents" stand either side of the agents' icons.
inline constexpr char16_t kAssignedCaption[] = u"Assigned";
inline constexpr char16_t kAgentsCaption[] = u"agents";
inline constexpr char16_t kBackToAgentsCaption[] = u"Agents";
inline constexpr char16_t kNextEntryCaption[] = u"Next";
inline constexpr char16_t kPreviousEntryCaption[] = u"Back";

// A move through the dossier that finds no entry.
inline constexpr std::u16string_view kDossierEmptyWords = u"The dossier is empty.";
inline constexpr std::u16string_view kNoLaterEntryWords = u"No later entry.";
inline constexpr std::u16string_view kNoEarlierEntryWords = u"No earlier entry.";

// What the dialog says as it opens: "NAME, PLACE." then, on a line of its own, the surveillance
// caption and the agents on the person: "Moderate surveillance: 1 watching, 1 digging."
std::u16string SuspectWords(std::u16string_view name, std::u16string_view place,
                            std::u16string_view surveillance, std::int32_t watching,
                            std::int32_t digging);

}  // namespace morvane::ui
