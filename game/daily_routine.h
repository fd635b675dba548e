#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/game_state.h"
#include "game/mission_records.h"

namespace morvane {

// Whether the player's watchers see what the person does now. Always takes two draws.
bool ObservationTest(GameState& game, const Person& person);

// The actions of a day. Each appends one event (observed or not) when it happens.
void LocationLead(GameState& game, Person& person, std::int32_t category);
void LandmarkLead(GameState& game, Person& person, std::int32_t category, std::int32_t landmark);
void CallNearby(GameState& game, Person& person);
void MeetAnyone(GameState& game, Person& person);
void CallPerson(GameState& game, Person& person, Person& other);
void TravelTo(GameState& game, Person& person, std::int32_t location);
void MeetPerson(GameState& game, Person& person, Person& other);
void ReportFinding(GameState& game, Person& person, std::u16string_view replacement,
                   std::int32_t category);

// The day: every seen-today flag is cleared, then every person acts in index order.
void RunDay(GameState& game);
// The close of a day that did not end the mission: held agents go free, the day number rises.
void CloseDay(GameState& game);
// Both halves, closing only when the mission goes on. Answers how the mission ended when the
// cell struck during the day; nothing when it goes on.
std::optional<MissionOutcome> DayStep(GameState& game);

}  // namespace morvane
