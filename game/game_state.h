#pragma once

#include <cstdint>

#include "game/agent_pool.h"
#include "game/data_folder.h"
#include "game/event_log.h"
#include "game/game_phase.h"
#include "game/lead_templates.h"
#include "game/person.h"
#include "game/random_table.h"
#include "game/world.h"

namespace morvane {

// Everything the game's rules read and change, in one place, so that a test can build a fresh
// game in one line and every procedure says what it touches.
struct GameState {
  DataFolder data;
  RandomTable random;
  LeadTemplates templates;

  std::int32_t missionIndex = 0;
  std::int32_t countryIndex = 0;
  std::int32_t day = 0;
  Locations locations;

  PersonTable persons;
  Cell cell;
  AgentPool agents{};
  EventLog log;

  // Where the player is: set by the session alone, from what the rules answer; no rule reads it.
  GamePhase phase = GamePhase::kTitle;

  Person& PersonAt(std::int32_t id) { return *persons[id]; }
  const Person& PersonAt(std::int32_t id) const { return *persons[id]; }
  const Mission& CurrentMission() const { return kMissions[missionIndex]; }
};

// Appends an event stamped with the current day.
inline std::int32_t AppendEvent(GameState& game, bool observed, EventKind kind,
                                std::u16string_view text, std::int32_t actor, std::int32_t other,
                                std::int32_t location) {
  return AppendEvent(game.log, game.day, observed, kind, text, actor, other, location);
}

}  // namespace morvane
