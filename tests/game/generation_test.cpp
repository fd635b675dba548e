#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/mission_generation.h"
#include "tests/game/model_fixture.h"

namespace morvane {
namespace {

class GenerationTest : public testing::ModelTest {
 protected:
  GenerationTest() { WriteNames(); }

  // The draws of a generation: the cell, then per person a location and six or seven trait
  // draws (all zero here), then the number of extra starting leads and their candidates, then
  // per lead a landmark and a template draw (zero).
  void GenerationDraws(std::int32_t a, std::int32_t p, std::int32_t f, std::int32_t s,
                       std::int32_t n, std::initializer_list<std::int32_t> candidates) {
    Draws({a, p, f, s});
    std::int32_t next = 4 + kPersonCount + 72 * 6 + 4 * 7;
    game_.random.entries[next++] = n;
    for (std::int32_t c : candidates) game_.random.entries[next++] = c;
  }

  std::vector<std::int32_t> StartingLeadActors() const {
    std::vector<std::int32_t> actors;
    for (const Event& e : game_.log.events) {
      if (e.kind == kStartingLead) actors.push_back(e.actor);
    }
    return actors;
  }
};

TEST_F(GenerationTest, BuildsTheCellAndEveryPerson) {
  GenerationDraws(10, 10, 20, 30, 0, {});  // the planner's first draw repeats the attacker's
  game_.random.entries[1] = 10;
  game_.random.entries[2] = 11;
  game_.random.entries[3] = 12;
  game_.random.entries[4] = 13;
  ASSERT_TRUE(GenerateMission(game_));
  EXPECT_EQ(game_.cell.attacker->id, 10);
  EXPECT_EQ(game_.cell.planner->id, 11);
  EXPECT_EQ(game_.cell.financier->id, 12);
  EXPECT_EQ(game_.cell.supplier->id, 13);
  EXPECT_EQ(game_.cell.attacker->targetLocation, 3);
  EXPECT_EQ(game_.cell.attacker->targetLandmark, 2);
  EXPECT_EQ(game_.day, 1);
  EXPECT_EQ(game_.countryIndex, 0);

  const Person& p0 = P(0);
  EXPECT_EQ(p0.name, u"Name 0");
  EXPECT_EQ(p0.portrait, u"a_1.bmp");
  EXPECT_EQ(p0.mapIcon, u"b_1.bmp");
  EXPECT_EQ(P(75).portrait, u"a_76.bmp");
  EXPECT_EQ(p0.location, 1);
  EXPECT_EQ(p0.role, Role::kOrdinary);
  EXPECT_EQ(P(12).role, Role::kFinancier);
  // Zero draws make every trait with a threshold true; ordinary persons never get Trait3.
  EXPECT_FALSE(p0.GetTrait(3));
  EXPECT_TRUE(p0.GetTrait(5));
  EXPECT_TRUE(P(11).GetTrait(3));
}

TEST_F(GenerationTest, OnlyThePlannerWhenNoExtraLeads) {
  GenerationDraws(1, 2, 3, 4, 0, {});
  ASSERT_TRUE(GenerateMission(game_));
  ASSERT_EQ(game_.log.events.size(), 2u);
  EXPECT_EQ(game_.log.events[0].kind, kMemoText);
  EXPECT_EQ(game_.log.events[0].text, kMissions[0].briefing);
  EXPECT_EQ(game_.log.events[0].actor, -1);
  EXPECT_EQ(StartingLeadActors(), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(game_.log.events[1].text, u"start L1-0");
  EXPECT_EQ(game_.agents[0].person, 2);
  EXPECT_EQ(game_.agents[0].state, kWatcher);
  EXPECT_EQ(CountFreeAgents(game_.agents), 15);
  EXPECT_EQ(P(2).seenToday, 1);
}

TEST_F(GenerationTest, StartingLeadsGoByDescendingIndex) {
  struct Case {
    std::int32_t n;
    std::initializer_list<std::int32_t> candidates;
    std::vector<std::int32_t> order;
  } cases[] = {
      {2, {12, 40}, {63, 40, 12}},
      {2, {63, 5}, {63, 5}},        // the planner's own draw is dropped
      {2, {70, 70}, {70, 70, 63}},  // drawn twice, served twice
  };
  for (const auto& c : cases) {
    GenerationDraws(1, 63, 3, 4, c.n, c.candidates);
    ASSERT_TRUE(GenerateMission(game_));
    EXPECT_EQ(StartingLeadActors(), c.order);
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(game_.agents[i].person, c.order[i]);
      EXPECT_EQ(game_.agents[i].state, kWatcher);
    }
  }
}

TEST_F(GenerationTest, MissingNamesChangeNothing) {
  GenerationDraws(1, 2, 3, 4, 0, {});
  ASSERT_TRUE(GenerateMission(game_));
  std::filesystem::remove(dir_.Dir() / "name.txt");
  game_.random.cursor = 0;
  game_.day = 9;
  const MissionExpected built = GenerateMission(game_);
  ASSERT_FALSE(built);
  EXPECT_EQ(built.error().kind, MissionError::Kind::kNames);
  EXPECT_EQ(built.error().names.file, u"name.txt");
  EXPECT_TRUE(built.error().names.error.Is(std::errc::no_such_file_or_directory));
  EXPECT_EQ(game_.day, 9);
  EXPECT_EQ(game_.random.cursor, 0);
  EXPECT_EQ(game_.cell.planner->id, 2);
  EXPECT_EQ(game_.log.events.size(), 2u);
}

// Data files are kept between mission starts while unchanged; one edited on disk, even in place
// with the same size and a modification time only a second later, is read again.
TEST_F(GenerationTest, NamesAndPlacesEditedOnDiskShowAtTheNextMissionStart) {
  namespace fs = std::filesystem;
  const auto installed = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto write = [&](const char* person, const char* place, fs::file_time_type at) {
    std::string names, places;
    for (int i = 0; i < kPersonCount; ++i) names += person + std::to_string(i) + "\n";
    for (int i = 0; i < kLocationCount; ++i) {
      places += place + std::to_string(i) + "\n1\n2\nA\nB\nC\n";
    }
    dir_.Write("name.txt", names);
    dir_.Write("france.dat", places);
    for (const char* file : {"name.txt", "france.dat"}) fs::last_write_time(dir_.Dir() / file, at);
  };
  write("Name ", "Lyon ", installed);
  GenerationDraws(1, 2, 3, 4, 0, {});
  ASSERT_TRUE(GenerateMission(game_));
  EXPECT_EQ(game_.PersonAt(5).name, u"Name 5");
  EXPECT_EQ(game_.locations[5].name, u"Lyon 5");

  write("Nome ", "Nice ", installed + std::chrono::seconds(1));
  game_.random.cursor = 0;
  ASSERT_TRUE(GenerateMission(game_));
  EXPECT_EQ(game_.PersonAt(5).name, u"Nome 5");
  EXPECT_EQ(game_.locations[5].name, u"Nice 5");
}

// Tables whose draws of 76 never give four different persons: generation and the cell's
// redraws would otherwise go on for ever. Each is refused, and a failed generation leaves the
// mission in hand, the day and the cursor as they were.
TEST_F(GenerationTest, ATableThatCannotGiveFourPersonsBuildsNothingAndChangesNothing) {
  const std::string utf16 = std::string(
      "\xff\xfe"
      "1\0\n\0"
      "2\0\n\0"
      "3\0\n\0"
      "4\0\n\0",
      18);
  const std::vector<std::pair<std::string, std::string>> tables = {
      {"empty", ""},
      {"one line", "42\n"},
      {"all zeros", "0\n0\n0\n0\n0\n"},
      {"no digits", "one\ntwo\nthree\nfour\n"},
      {"past the integer range", "99999999999\n-99999999999999\n88888888888888888888\n"},
      {"three persons in many values", "0\n76\n1\n77\n2\n152\n"},
      {"UTF-16", utf16},
  };
  GenerationDraws(1, 2, 3, 4, 0, {});
  ASSERT_TRUE(GenerateMission(game_));
  const std::size_t events = game_.log.events.size();
  game_.day = 9;
  for (const auto& [name, text] : tables) {
    dir_.Write("rand.txt", text);
    game_.random = RandomTable{};
    ASSERT_TRUE(LoadRandomTable(game_.random, game_.data)) << name;
    EXPECT_FALSE(TableCanBuildMission(game_.random)) << name;
    SetCursor(game_.random, 123);
    const MissionExpected built = GenerateMission(game_);
    ASSERT_FALSE(built) << name;
    EXPECT_EQ(built.error().kind, MissionError::Kind::kCell) << name;
    EXPECT_EQ(game_.random.cursor, 123) << name;
    EXPECT_EQ(game_.day, 9) << name;
    EXPECT_EQ(game_.cell.planner->id, 2) << name;
    EXPECT_EQ(game_.log.events.size(), events) << name;
  }
  // Four different persons anywhere in the table are enough, wherever the cursor stands.
  dir_.Write("rand.txt", "5\n5\n81\n6\n7\n8\n");
  game_.random = RandomTable{};
  ASSERT_TRUE(LoadRandomTable(game_.random, game_.data));
  EXPECT_TRUE(TableCanBuildMission(game_.random));
  SetCursor(game_.random, 3000);
  ASSERT_TRUE(GenerateMission(game_));
  EXPECT_EQ(game_.cell.attacker->id, 0);  // the cursor wraps through the zeros to entry 0
  EXPECT_EQ(game_.cell.planner->id, 5);
  EXPECT_EQ(game_.cell.financier->id, 6);
  EXPECT_EQ(game_.cell.supplier->id, 7);
}

TEST_F(GenerationTest, AStartThatFailsLeavesMissionCursorAndCalendar) {
  VariedDraws(3);
  ASSERT_TRUE(StartMissionFromSeed(game_, 4));
  EXPECT_EQ(game_.missionIndex, 4);
  EXPECT_EQ(game_.countryIndex, kMissions[4].country);
  game_.day = 6;
  const std::int32_t cursor = game_.random.cursor;
  const std::int32_t planner = game_.cell.planner->id;

  std::filesystem::remove(dir_.Dir() / "name.txt");
  EXPECT_FALSE(StartMissionFromSeed(game_, 9));
  EXPECT_EQ(game_.missionIndex, 4);
  EXPECT_EQ(game_.countryIndex, kMissions[4].country);
  EXPECT_EQ(game_.random.cursor, cursor);
  EXPECT_EQ(game_.day, 6);
  EXPECT_EQ(game_.cell.planner->id, planner);
  const MissionExpected none = StartMissionFromSeed(game_, kMissionCount);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().kind, MissionError::Kind::kNoSuchMission);

  // Started again from its seed, a mission comes out the same.
  WriteNames();
  ASSERT_TRUE(StartMissionFromSeed(game_, 9));
  const std::int32_t after = game_.random.cursor;
  const std::int32_t ninthPlanner = game_.cell.planner->id;
  ASSERT_TRUE(StartMissionFromSeed(game_, 9));
  EXPECT_EQ(game_.random.cursor, after);
  EXPECT_EQ(game_.cell.planner->id, ninthPlanner);
}

TEST_F(GenerationTest, TearDownEmptiesTheMission) {
  GenerationDraws(1, 2, 3, 4, 0, {});
  ASSERT_TRUE(GenerateMission(game_));
  TearDownMission(game_);
  EXPECT_EQ(game_.day, 0);
  EXPECT_TRUE(game_.log.events.empty());
  EXPECT_EQ(CountFreeAgents(game_.agents), 16);
  EXPECT_EQ(game_.persons[0], nullptr);
}

}  // namespace
}  // namespace morvane
