#pragma once

#include <cstdint>
#include <optional>

#include "base/fixed_text.h"
#include "game/event_log.h"

namespace morvane::ui {

// A person's dossier is every observed event of the log the person acted in, in log order.
// The open dialog walks it from a cursor, an event index that Back may leave at -1 and a
// fruitless search one past the last event.
struct DossierPlace {
  std::int32_t cursor = 0;
  std::int32_t shown = -1;  // the event on display, or -1
};

enum class DossierMove {
  kFirst,  // View dossier: the first entry at or after the cursor
  kNext,
  kBack,
};

// Moves the place through the person's dossier; gives the event to display, or nothing when
// the display stays as it is.
std::optional<std::int32_t> MoveInDossier(const EventLog& log, std::int32_t person,
                                          DossierPlace& place, DossierMove move);

// An entry as the dossier shows it: the date with a comma, an empty line, then the event's text,
// cut to the entry's capacity.
Text300 DossierEntry(std::int32_t mission, const Event& event);

}  // namespace morvane::ui
