#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane::ui {

// The desk bar's and the map's words.

// ---- The desk bar ----------------------------------------------------------------------------

// The icons by the words printed under them or on them, which say what they do.
inline constexpr std::u16string_view kMapIconLabel = u"Map";
inline constexpr std::u16string_view kArrestIconLabel = u"Arrest";
inline constexpr std::u16string_view kMemoTrayLabel = u"Memos";
inline constexpr std::u16string_view kDispatchTrayLabel = u"Dispatch";
inline constexpr std::u16string_view kNewDayIconLabel = u"Next day";
inline constexpr std::u16string_view kOptionsIconLabel = u"Options";

// A tray's label followed by whether something waits in it: "Memos, memos to read".
std::u16string MemoTrayWords(bool unread);
std::u16string DispatchTrayWords(bool unread);

// The date followed by what came in with the day: "DATE. Memos came in."
std::u16string DayWords(std::u16string_view date, bool memos, bool dispatches);

// ---- The map ---------------------------------------------------------------------------------

// The stamp across a finished mission's map, and the note under it.
inline constexpr std::u16string_view kCaseClosedWords = u"CASE CLOSED";
inline constexpr std::u16string_view kCaseClosedNote = u"Tap Options below to go on";

// "Map of COUNTRY"; once the mission is over, followed by the stamp's words.
std::u16string MapWords(std::u16string_view country, bool closed);

// What the map holds, on a line of its own: "3 persons in sight, 1 free agent."
std::u16string MapCountWords(std::int32_t persons, std::int32_t freeAgents);

}  // namespace morvane::ui
