#include "game/daily_routine.h"

#include <algorithm>

namespace morvane {

namespace {

// Research finds the trait of a Draw(7) by this table.
constexpr std::array<int, kTraitCount> kResearchOrder = {1, 5, 4, 3, 2, 6, 7};

// The lead categories of a finding about trait n (index n - 1): when true, when false.
struct FindingCategories {
  std::int32_t whenTrue;
  std::int32_t whenFalse;
};
constexpr std::array<FindingCategories, kTraitCount> kFindingCategories = {{
    {5, 6},    // Trait1
    {13, 14},  // Trait2
    {3, 4},    // Trait3
    {9, 10},   // Trait4
    {11, 12},  // Trait5
    {1, 2},    // Trait6
    {7, 8},    // Trait7
}};

// Each watcher gives 40 chances in 100, less a drawn margin of up to 19.
constexpr std::int32_t kWatcherStrength = 40;
// Each digger gives 25 chances in 100 of a finding a day.
constexpr std::int32_t kDiggerStrength = 25;

const Location& LocationOf(const GameState& game, const Person& person) {
  return game.locations[person.location];
}

// A short event text, formatted in place.
Text300 EventText(std::u16string_view format, std::initializer_list<FormatArg> args) {
  Text300 text;
  text.Format(format, args);
  return text;
}

// A meeting: the person goes to the other, who stays where it is.
void Meet(GameState& game, Person& person, Person& other) {
  bool observed = ObservationTest(game, person);
  if (other.location == person.location) {
    AppendEvent(game, observed, kMeeting, EventText(u"Met with %s", {other.name.View()}), person.id,
                other.id, person.location);
  } else {
    person.location = other.location;
    AppendEvent(
        game, observed, kMeetingElsewhere,
        EventText(u"Met with %s in %s", {other.name.View(), LocationOf(game, other).name.View()}),
        person.id, other.id, other.location);
  }
  if (observed) other.seenToday = 1;
}

}  // namespace

bool ObservationTest(GameState& game, const Person& person) {
  std::int32_t watchers = CountWatchers(game.agents, person);
  std::int32_t margin = Draw(game.random, 20);
  std::int32_t y = Draw(game.random, 100);
  return y < kWatcherStrength * watchers - margin;
}

void LocationLead(GameState& game, Person& person, std::int32_t category) {
  LandmarkLead(game, person, category, Draw(game.random, kLandmarkCount));
}

void LandmarkLead(GameState& game, Person& person, std::int32_t category, std::int32_t landmark) {
  Text300 lead;
  PickLead(game.templates, game.random, category, LocationOf(game, person).landmarks[landmark],
           lead);
  bool observed = ObservationTest(game, person);
  AppendEvent(game, observed, kLocationLeadEvent, lead, person.id, 0, person.location);
}

namespace {

// Every person but `person` that passes `wanted`, in index order, and one of them drawn.
template <typename Wanted>
Person* DrawOther(GameState& game, const Person& person, Wanted wanted) {
  std::array<Person*, kPersonCount> candidates;
  std::int32_t count = 0;
  for (auto& other : game.persons) {
    if (other.get() != &person && wanted(*other)) candidates[count++] = other.get();
  }
  return count == 0 ? nullptr : candidates[Draw(game.random, count)];
}

}  // namespace

void CallNearby(GameState& game, Person& person) {
  Person* callee = DrawOther(
      game, person, [&](const Person& other) { return other.location == person.location; });
  if (callee) CallPerson(game, person, *callee);
}

void MeetAnyone(GameState& game, Person& person) {
  Meet(game, person, *DrawOther(game, person, [](const Person&) { return true; }));
}

void CallPerson(GameState& game, Person& person, Person& other) {
  bool observed = ObservationTest(game, person);
  AppendEvent(game, observed, kCall, EventText(u"Called %s", {other.name.View()}), person.id,
              other.id, person.location);
  if (observed) other.seenToday = 1;
}

void TravelTo(GameState& game, Person& person, std::int32_t location) {
  if (person.location == location) return;
  bool observed = ObservationTest(game, person);
  person.location = location;
  AppendEvent(game, observed, kTravel,
              EventText(u"Went to %s", {game.locations[location].name.View()}), person.id, 0,
              location);
}

void MeetPerson(GameState& game, Person& person, Person& other) {
  Meet(game, person, other);
}

void ReportFinding(GameState& game, Person& person, std::u16string_view replacement,
                   std::int32_t category) {
  Text300 lead;
  PickLead(game.templates, game.random, category, replacement, lead);
  AppendEvent(game, true, kResearchFinding, lead, person.id, 0, person.location);
}

void Person::DailyAction(GameState& game) {
  if (Draw(game.random, 100) < locationLeadChance) {
    LocationLead(game, *this, lead_category::kLocationLead);
  } else if (Draw(game.random, 100) < callChance) {
    CallNearby(game, *this);
  } else if (Draw(game.random, 100) < meetingChance) {
    MeetAnyone(game, *this);
  }
  Research(game);
}

void Person::Research(GameState& game) {
  std::int32_t diggers = CountDiggers(game.agents, *this);
  if (Draw(game.random, 100) >= kDiggerStrength * diggers) return;
  if (std::all_of(traits.begin(), traits.end(), [](const Trait& t) { return t.revealed; })) return;
  // Draws until an unrevealed trait comes up; a table that cannot bring one ends the research.
  auto drawn = DrawUntil(game.random, kTraitCount, [this](std::int32_t k) {
    return k >= 0 && !traits[kResearchOrder[k] - 1].revealed;
  });
  if (!drawn) return;
  const int trait = kResearchOrder[*drawn];
  const FindingCategories& categories = kFindingCategories[trait - 1];
  ReportFinding(game, *this, u"", GetTrait(trait) ? categories.whenTrue : categories.whenFalse);
  traits[trait - 1].revealed = 1;
}

void RunDay(GameState& game) {
  for (auto& person : game.persons) person->seenToday = 0;
  for (auto& person : game.persons) person->DailyAction(game);
}

void CloseDay(GameState& game) {
  FreeHeldAgents(game.agents);
  ++game.day;
}

std::optional<MissionOutcome> DayStep(GameState& game) {
  RunDay(game);
  if (game.cell.struck) return MissionOutcome::kLostToAttack;
  CloseDay(game);
  return std::nullopt;
}

}  // namespace morvane
