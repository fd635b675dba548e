#pragma once

#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/mission_records.h"

namespace morvane::ui {

// The title pages' words.

inline constexpr std::u16string_view kTitlePageWords = u"Morvane, title page";
inline constexpr std::u16string_view kContinuePageWords = u"Morvane, continue page";

// ---- The mission files -------------------------------------------------------------------------

// Before the card's words, on a line of its own.
inline constexpr std::u16string_view kMissionFilesHeading = u"Mission files.\n";

// The card as a tap on it is named: "Mission 3, COUNTRY, take the case".
std::u16string MissionCardLabel(const GameState& game);

// The card as its face reads: number, country and first day, then the briefing, then how it
// went when it was played before.
std::u16string MissionCardWords(const GameState& game, const MissionRecords& records);

// How a mission played before went, as its slip is written: "Day 12 · rating A1 · 3 plays".
std::u16string RecordSlipWords(const MissionRecord& record);

// ---- The guide ---------------------------------------------------------------------------------

inline constexpr std::u16string_view kGuideWords =
    u"How to play. Up and Down scroll, Page Up and Page Down by the page.";
inline constexpr std::u16string_view kCloseGuideLabel = u"Close this guide";

// The page of the guide reached, on a line of its own: "Page 2 of 12." (`page` from one).
std::u16string GuidePageHeading(int page, int pages);

}  // namespace morvane::ui
