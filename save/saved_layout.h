#pragma once

#include <array>
#include <cstddef>

namespace morvane::saved_layout {

// The lines of a saved mission, in order: the header; one record per person, 0 to 75, whose
// length the header's cell ids choose; two lines per agent; the number of events; the events.

// The header: the mark, the ids of the planner, financier, supplier and attacker, the day, the
// mission and the country.
inline constexpr std::size_t kHeaderLines = 8;
inline constexpr std::size_t kFirstCellIdLine = 1;
inline constexpr std::size_t kDayLine = 5;
inline constexpr std::size_t kMissionLine = 6;
inline constexpr std::size_t kCountryLine = 7;

// A person's record: role, id, the three texts (name, portrait, map icon), six traits of two
// lines each, location, seen today, activity and three chances.
inline constexpr std::size_t kPersonTextLines = 3;
inline constexpr std::size_t kOrdinaryLines = 25;
// A member of the cell adds three lines (activated, day counter, contact), then what its part
// keeps: by the header's order, planner, financier, supplier, attacker.
inline constexpr std::array<std::size_t, 4> kCellMemberLines = {30, 29, 29, 30};
inline constexpr std::size_t kLongestPersonLines = 30;

// An agent: the person it works on and its state.
inline constexpr std::size_t kAgentLines = 2;
// After the agents, the number of events; then each event: seven numbers and its text.
inline constexpr std::size_t kEventCountLines = 1;
inline constexpr std::size_t kEventNumberLines = 7;
inline constexpr std::size_t kEventLines = kEventNumberLines + 1;

}  // namespace morvane::saved_layout
