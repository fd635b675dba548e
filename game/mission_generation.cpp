#include "game/mission_generation.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/names.h"

namespace morvane {

namespace {

// Columns of the trait threshold table.
enum Kind { kPlannerKind, kFinancierKind, kSupplierKind, kAttackerKind, kOrdinaryKind };

// A trait is true when Draw(100) falls below the threshold of the person's kind; the rows are
// drawn in this order. An ordinary person takes no draw for Trait3, which is never true for it.
struct TraitRow {
  int trait;
  std::array<std::int32_t, 5> threshold;  // by Kind; -1: no draw, false
};
constexpr std::array<TraitRow, kTraitCount> kTraitThresholds = {{
    {3, {75, 10, 70, 90, -1}},
    {5, {60, 10, 80, 50, 20}},
    {4, {100, 90, 50, 30, 60}},
    {1, {10, 100, 10, 10, 10}},
    {2, {70, 10, 100, 75, 20}},
    {6, {50, 30, 50, 90, 50}},
    {7, {100, 60, 80, 30, 30}},
}};

constexpr std::int32_t kStartingCallChance = 8;
constexpr std::int32_t kStartingMeetingChance = 3;
constexpr std::int32_t kStartingLocationLeadChance = 16;

constexpr std::int32_t kCellSize = 4;

// The cell's indexes in the order they are drawn: attacker, planner, financier, supplier. Each
// is drawn again while it equals one already taken; nothing when the table cannot give four.
std::optional<std::array<std::int32_t, kCellSize>> DrawCell(RandomTable& random) {
  std::array<std::int32_t, kCellSize> taken{};
  for (auto next = taken.begin(); next != taken.end(); ++next) {
    auto index = DrawUntil(random, kPersonCount, [&](std::int32_t value) {
      return value >= 0 && std::find(taken.begin(), next, value) == next;
    });
    if (!index) return std::nullopt;
    *next = *index;
  }
  return taken;
}

std::unique_ptr<Person> MakePerson(Kind kind, const Mission& mission) {
  switch (kind) {
    case kPlannerKind:
      return std::make_unique<Planner>();
    case kFinancierKind:
      return std::make_unique<Financier>();
    case kSupplierKind:
      return std::make_unique<Supplier>();
    case kAttackerKind: {
      auto attacker = std::make_unique<Attacker>();
      attacker->targetLocation = mission.targetLocation;
      attacker->targetLandmark = mission.targetLandmark;
      return attacker;
    }
    case kOrdinaryKind:
      break;
  }
  return std::make_unique<Person>();
}

void FillPerson(GameState& game, Person& person, std::int32_t j, Kind kind, const NameList& names) {
  person.id = j;
  Text40 name;
  GetName(names, j, name);  // persons past the last name of a short file stay unnamed
  person.SetName(name);
  person.portrait.Format(u"a_%d.bmp", {j + 1});
  person.mapIcon.Format(u"b_%d.bmp", {j + 1});
  person.seenToday = 0;
  person.location = Draw(game.random, 5) + 1;  // nobody starts at location 0
  person.callChance = kStartingCallChance;
  person.meetingChance = kStartingMeetingChance;
  person.locationLeadChance = kStartingLocationLeadChance;
  person.activityMode = kTracking;
  for (const TraitRow& row : kTraitThresholds) {
    std::int32_t threshold = row.threshold[kind];
    person.SetTrait(row.trait, threshold >= 0 && Draw(game.random, 100) < threshold);
  }
}

}  // namespace

bool TableCanBuildMission(const RandomTable& random) {
  return DistinctDraws(random, kPersonCount) >= kCellSize;
}

MissionExpected GenerateMission(GameState& game) {
  NameList names;
  if (auto read = LoadNames(names, game.data); !read) {
    return Unexpected{MissionError{.kind = MissionError::Kind::kNames, .names = read.error()}};
  }
  // The cell is drawn before anything is torn down, so that a table that cannot give it leaves
  // the game, its cursor included, as it was.
  const std::int32_t cursor = game.random.cursor;
  auto cell = DrawCell(game.random);
  if (!cell) {
    SetCursor(game.random, cursor);
    return Unexpected{MissionError{.kind = MissionError::Kind::kCell}};
  }
  const auto [a, p, f, s] = *cell;

  TearDownMission(game);
  game.day = 1;
  const Mission& mission = game.CurrentMission();
  LoadLocations(game.locations, mission.country, game.data);  // a missing file keeps the old ones
  game.countryIndex = mission.country;
  game.agents = AgentPool{};

  std::array<Kind, kPersonCount> kinds;
  kinds.fill(kOrdinaryKind);
  kinds[p] = kPlannerKind;
  kinds[f] = kFinancierKind;
  kinds[s] = kSupplierKind;
  kinds[a] = kAttackerKind;
  for (std::int32_t j = 0; j < kPersonCount; ++j) game.persons[j] = MakePerson(kinds[j], mission);
  game.cell = CellAt(game.persons, p, f, s, a);
  for (std::int32_t j = 0; j < kPersonCount; ++j) {
    FillPerson(game, *game.persons[j], j, kinds[j], names);
  }

  AppendEvent(game, true, kMemoText, mission.briefing, -1, 0, 0);

  // A few persons drawn at random, and always the planner, get a watcher and a starting lead,
  // highest index first. A draw of the planner is dropped; a person drawn twice gets two.
  std::vector<std::int32_t> leads;
  std::int32_t n = Draw(game.random, 3);
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t c = Draw(game.random, kPersonCount);
    if (c != p) leads.push_back(c);
  }
  leads.push_back(p);
  std::stable_sort(leads.begin(), leads.end(), std::greater<>());
  for (std::int32_t x : leads) {
    Person& person = game.PersonAt(x);
    person.seenToday = 1;
    AssignWatchers(game.agents, person, 1);
    GiveStartingLead(game, person);
  }

  return {};
}

MissionExpected StartMissionFromSeed(GameState& game, std::int32_t mission) {
  if (mission < 0 || mission >= kMissionCount) {
    return Unexpected{MissionError{.kind = MissionError::Kind::kNoSuchMission}};
  }
  const std::int32_t oldMission = game.missionIndex;
  const std::int32_t cursor = game.random.cursor;
  game.missionIndex = mission;
  SetCursor(game.random, kMissions[mission].seed);
  MissionExpected built = GenerateMission(game);
  if (!built) {
    game.missionIndex = oldMission;
    SetCursor(game.random, cursor);
  }
  return built;
}

void GiveStartingLead(GameState& game, Person& person) {
  std::int32_t k = Draw(game.random, kLandmarkCount);
  Text300 lead;
  PickLead(game.templates, game.random, lead_category::kStartingLead,
           game.locations[person.location].landmarks[k], lead);
  AppendEvent(game, true, kStartingLead, lead, person.id, 0, person.location);
  person.seenToday = 1;
}

void TearDownMission(GameState& game) {
  for (auto& person : game.persons) person.reset();
  game.cell = {};
  game.agents = AgentPool{};
  ClearEvents(game.log);
  game.day = 0;
}

}  // namespace morvane
