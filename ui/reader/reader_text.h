#pragma once

#include "base/fixed_text.h"
#include "game/game_state.h"
#include "ui/reader/reader_layouts.h"

namespace morvane::ui {

// The person of an id that events carry, or none for an id outside the person table (the
// mission's own memos carry -1).
const Person* PersonOrNone(const GameState& game, std::int32_t id);

// The text the reader shows for `event` in `look`: its heading, the line breaks, then the
// event's text.
Text600 ComposeReaderText(const GameState& game, const Event& event, const ReaderLook& look);

}  // namespace morvane::ui
