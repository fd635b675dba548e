/*
 * Keeps the mission's events in one capped list and tells whether memos or dispatches are waiting
 * to be read.
 */
#include "game/event_log.h"

#include <algorithm>

namespace morvane {

std::int32_t AppendEvent(EventLog& log, std::int32_t day, bool observed, EventKind kind,
                         std::u16string_view text, std::int32_t actor, std::int32_t other,
                         std::int32_t location) {
  // With 2000 events held, the new one is dropped and 2000 is returned again, so the count alone
  // does not show a refusal.
  if (log.events.size() < EventLog::kCapacity) {
    // Built in place: an event is mostly its 300-unit text, not worth copying twice.
    Event& event = log.events.emplace_back();
    event.observed = observed;
    event.day = day;
    event.kind = kind;
    event.actor = actor;
    event.other = other;
    event.location = location;
    event.text.Assign(text);
  }
  return static_cast<std::int32_t>(log.events.size());
}

void ClearEvents(EventLog& log) {
  // Keeps the vector's storage for the next mission's events.
  log.events.clear();
}

namespace {
bool HasUnread(const EventLog& log, bool memo) {
  return std::any_of(log.events.begin(), log.events.end(), [memo](const Event& e) {
    // Unobserved events stay in the log but do not count as unread.
    return !e.read && e.observed && IsMemoKind(e.kind) == memo;
  });
}
}  // namespace

bool HasUnreadMemo(const EventLog& log) {
  return HasUnread(log, true);
}
bool HasUnreadDispatch(const EventLog& log) {
  return HasUnread(log, false);
}

}  // namespace morvane
