// Pins the game's behaviour: missions played from their seeds must give, byte for byte, the
// saved files recorded here. A change to the order of draws, to a rule or to the content
// shows up as the first line that differs, named by what it holds. After a deliberate change,
// MORVANE_UPDATE_GOLDEN=1 rewrites the recorded files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "save/saved_layout.h"
#include "save/saved_mission.h"
#include "tests/game/temp_data_folder.h"
#include "tests/support/shipped_game.h"
#include "tests/support/text_lines.h"

namespace morvane {
namespace {

using testing::Lines;

// What line `n` (from 0) of a saved file holds, by the layout its header gives.
std::string DescribeLine(const std::vector<std::string>& lines, std::size_t n) {
  static constexpr std::array<const char*, saved_layout::kHeaderLines> kHeader = {
      "header",      "planner id", "financier id", "supplier id",
      "attacker id", "day",        "mission",      "country"};
  if (n < kHeader.size()) return kHeader[n];
  std::array<int, 4> cell{};
  for (std::size_t i = 0; i < cell.size(); ++i) {
    cell[i] = std::atoi(lines[saved_layout::kFirstCellIdLine + i].c_str());
  }
  std::size_t at = saved_layout::kHeaderLines;
  for (int person = 0; person < kPersonCount; ++person) {
    const auto member = std::find(cell.begin(), cell.end(), person);
    const std::size_t length = member == cell.end()
                                   ? saved_layout::kOrdinaryLines
                                   : saved_layout::kCellMemberLines[member - cell.begin()];
    if (n < at + length) {
      return "person " + std::to_string(person) + ", line " + std::to_string(n - at + 1);
    }
    at += length;
  }
  if (n < at + saved_layout::kAgentLines * kAgentCount) {
    return "agent " + std::to_string((n - at) / saved_layout::kAgentLines);
  }
  at += saved_layout::kAgentLines * kAgentCount;
  if (n < at + saved_layout::kEventCountLines) return "event count";
  at += saved_layout::kEventCountLines;
  return "event " + std::to_string((n - at) / saved_layout::kEventLines) + ", line " +
         std::to_string((n - at) % saved_layout::kEventLines + 1);
}

void ExpectSameSave(const std::string& actual, const std::filesystem::path& golden) {
  if (std::getenv("MORVANE_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << "no recorded file " << golden;
  std::string expected((std::istreambuf_iterator<char>(in)), {});
  if (actual == expected) return;
  std::vector<std::string> a = Lines(actual), e = Lines(expected);
  std::size_t n = 0;
  while (n < a.size() && n < e.size() && a[n] == e[n]) ++n;
  ADD_FAILURE() << golden.filename() << " differs first at line " << n + 1 << " ("
                << DescribeLine(n < e.size() ? e : a, n) << "): recorded \""
                << (n < e.size() ? e[n] : "<end>") << "\", played \""
                << (n < a.size() ? a[n] : "<end>") << "\"";
}

std::filesystem::path Golden(std::string_view name) {
  return std::filesystem::path(MORVANE_TEST_SOURCE_DIR) / "golden" / name;
}

TEST(GoldenMissions, UnattendedMissionsEndAsRecorded) {
  auto game = testing::ShippedGame(testing::ShippedData());
  ASSERT_TRUE(game);
  for (std::int32_t mission : {0, 10, 21}) {
    ASSERT_TRUE(testing::StartMission(*game, mission));
    testing::PlayUntilTheAttack(*game);
    ExpectSameSave(SavedMissionText(*game),
                   Golden("mission" + std::to_string(mission) + "_attack.VQM"));
  }
}

TEST(GoldenMissions, APlayedMissionEndsAsRecorded) {
  // Every third day, a digger on each person seen today who has fewer than three agents, and
  // that person's agents set to tracking (the recorded mission was played so).
  auto game = testing::ShippedGame(testing::ShippedData());
  ASSERT_TRUE(game);
  ASSERT_TRUE(testing::StartMission(*game, 4));
  for (int day = 0; day < 41; ++day) {
    if (day % 3 == 0) {
      for (const auto& person : game->persons) {
        if (person->seenToday &&
            CountWatchers(game->agents, *person) + CountDiggers(game->agents, *person) < 3) {
          AssignDiggers(game->agents, *person, 1);
          Redistribute(game->agents, *person, kTracking);
        }
      }
    }
    if (DayStep(*game)) break;
  }
  ExpectSameSave(SavedMissionText(*game), Golden("mission4_played.VQM"));
}

// Loading rebuilds the mission twice, for the mission in hand and then for the saved one, and
// leaves the random cursor where that put it: mission 7 kept on day 10, loaded with another
// mission under way, plays on as recorded.
TEST(GoldenMissions, ALoadedMissionPlaysOnAsRecorded) {
  auto game = testing::ShippedGame(testing::ShippedData());
  ASSERT_TRUE(game);
  ASSERT_TRUE(testing::StartMission(*game, 7));
  while (game->day < 10) ASSERT_FALSE(DayStep(*game));
  const std::filesystem::path kept = Golden("mission7_day10.VQM");
  ExpectSameSave(SavedMissionText(*game), kept);

  ASSERT_TRUE(testing::StartMission(*game, 2));
  for (int day = 0; day < 3; ++day) ASSERT_FALSE(DayStep(*game));
  ASSERT_TRUE(LoadMissionFrom(*game, kept));
  game->phase = GamePhase::kPlaying;
  while (game->day < 20) ASSERT_FALSE(DayStep(*game));
  ExpectSameSave(SavedMissionText(*game), Golden("mission7_loaded_day20.VQM"));
}

}  // namespace
}  // namespace morvane
