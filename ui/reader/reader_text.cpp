/*
 * Builds the text the reader shows for an event, with heading and spacing taken from its look.
 */
#include "ui/reader/reader_text.h"

#include "game/world.h"
#include "ui/words/reader_words.h"

namespace morvane::ui {

const Person* PersonOrNone(const GameState& game, std::int32_t id) {
  // Checked before the cast, as a negative id would become a huge index.
  if (id < 0 || id >= kPersonCount) return nullptr;
  return game.persons[static_cast<std::size_t>(id)].get();
}

Text600 ComposeReaderText(const GameState& game, const Event& event, const ReaderLook& look) {
  Text600 text;
  if (look.heading != Heading::kNone) {
    text.Append(DateText(game.missionIndex, event.day));
    text.Append(u",\r\n");
  }
  if (look.heading == Heading::kDateAndName) {
    text.Append(kRegardingWords);
    if (const Person* actor = PersonOrNone(game, event.actor)) text.Append(actor->name);
  }
  // The name has no line end, so 2 breaks after it leave one blank line.
  for (int i = 0; i < look.lineBreaks; ++i) text.Append(u"\r\n");
  // News has no heading or breaks, so its text stays a bare file name.
  text.Append(event.text);
  return text;
}

}  // namespace morvane::ui
