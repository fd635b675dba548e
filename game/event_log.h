#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"

namespace morvane {

enum EventKind : std::int32_t {
  kStartingLead = 0,
  kLocationLeadEvent = 1,
  kCall = 2,
  kMeetingElsewhere = 3,
  kMeeting = 4,
  kTravel = 5,
  kResearchFinding = 6,
  kMemoText = 7,
  kNewsPicture = 8,
};
constexpr std::int32_t kEventKindCount = 9;

// Starting leads, memo texts and news pictures reach the player as memos; the rest as
// dispatches.
constexpr bool IsMemoKind(EventKind kind) {
  return kind == kStartingLead || kind == kMemoText || kind == kNewsPicture;
}

struct Event {
  bool read = false;
  bool observed = false;
  std::int32_t day = 0;
  EventKind kind = kStartingLead;
  std::int32_t actor = 0;
  std::int32_t other = 0;
  std::int32_t location = 0;
  Text300 text;
};

// Everything that happened in the mission, in the order it happened.
struct EventLog {
  static constexpr std::size_t kCapacity = 2000;
  EventLog() { events.reserve(kCapacity); }
  std::vector<Event> events;
};

// Appends an unread event stamped with `day` and returns the new count. A full log refuses the
// event and stays as it is.
std::int32_t AppendEvent(EventLog& log, std::int32_t day, bool observed, EventKind kind,
                         std::u16string_view text, std::int32_t actor, std::int32_t other,
                         std::int32_t location);
void ClearEvents(EventLog& log);
bool HasUnreadMemo(const EventLog& log);
bool HasUnreadDispatch(const EventLog& log);

}  // namespace morvane
