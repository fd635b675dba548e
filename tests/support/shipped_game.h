#pragma once

#include <cstdint>
#include <memory>

#include "game/daily_routine.h"
#include "game/game_state.h"
#include "game/mission_generation.h"

namespace morvane::testing {

// A game on the shipped data folder with its random table and templates read, as at start-up.
inline std::unique_ptr<GameState> ShippedGame(const DataFolder& data) {
  auto game = std::make_unique<GameState>();
  game->data = data;
  if (!LoadRandomTable(game->random, data) || !LoadLeadTemplates(game->templates, data)) {
    return nullptr;
  }
  return game;
}

// Starts mission `index` from its seed, as the mission-select screen does.
inline bool StartMission(GameState& game, std::int32_t index) {
  if (!StartMissionFromSeed(game, index)) return false;
  game.phase = GamePhase::kPlaying;
  return true;
}

// Plays new days with no player action until the attack; returns the day it came.
inline std::int32_t PlayUntilTheAttack(GameState& game) {
  while (!DayStep(game)) {
  }
  return game.day;
}

}  // namespace morvane::testing
