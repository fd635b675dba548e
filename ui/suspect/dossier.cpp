#include "ui/suspect/dossier.h"

#include "game/world.h"

namespace morvane::ui {
namespace {

bool InDossier(const Event& event, std::int32_t person) {
  return event.actor == person && event.observed;
}

// The first entry met walking from `start` by `step` to either end of the log, passing over
// `skip`; -1 when there is none.
std::int32_t Walk(const EventLog& log, std::int32_t person, std::int32_t start, std::int32_t step,
                  std::int32_t skip) {
  const auto count = static_cast<std::int32_t>(log.events.size());
  for (std::int32_t i = start; i >= 0 && i < count; i += step) {
    if (i != skip && InDossier(log.events[i], person)) return i;
  }
  return -1;
}

}  // namespace

std::optional<std::int32_t> MoveInDossier(const EventLog& log, std::int32_t person,
                                          DossierPlace& place, DossierMove move) {
  const auto count = static_cast<std::int32_t>(log.events.size());
  // Next and Back step off the cursor, except at the start or before it, where both begin at
  // event 0; both pass over the entry on display.
  std::int32_t found = -1;
  switch (move) {
    case DossierMove::kFirst:
      found = Walk(log, person, place.cursor, 1, -1);
      if (found < 0 && place.cursor >= 0) place.cursor = count;
      break;
    case DossierMove::kNext:
      found = Walk(log, person, place.cursor > 0 ? place.cursor + 1 : 0, 1, place.shown);
      if (found < 0) place.cursor = place.shown;
      break;
    case DossierMove::kBack:
      found = Walk(log, person, place.cursor > 0 ? place.cursor - 1 : 0, -1, place.shown);
      if (found < 0) place.cursor = -1;
      break;
  }
  if (found < 0) return std::nullopt;
  place.cursor = found;
  place.shown = found;
  return found;
}

Text300 DossierEntry(std::int32_t mission, const Event& event) {
  Text300 entry(DateText(mission, event.day));
  entry.Append(u",\r\n\r\n");
  entry.Append(event.text);
  return entry;
}

}  // namespace morvane::ui
