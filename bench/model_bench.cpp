#include <benchmark/benchmark.h>

#include "tests/support/shipped_game.h"

namespace morvane {
namespace {

std::unique_ptr<GameState> Game() {
  return testing::ShippedGame(DataFolder(MORVANE_BENCH_DATA_DIR));
}

// Building each of the 22 missions from its seed.
void BM_GenerateMission(benchmark::State& state) {
  auto game = Game();
  auto mission = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    testing::StartMission(*game, mission);
    benchmark::DoNotOptimize(game->persons[0].get());
  }
}
BENCHMARK(BM_GenerateMission)->DenseRange(0, kMissionCount - 1);

// A whole mission left alone: generation and every new day until the attack.
void BM_WholeUnplayedMission(benchmark::State& state) {
  auto game = Game();
  auto mission = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    testing::StartMission(*game, mission);
    benchmark::DoNotOptimize(testing::PlayUntilTheAttack(*game));
  }
}
BENCHMARK(BM_WholeUnplayedMission)->DenseRange(0, kMissionCount - 1);

}  // namespace
}  // namespace morvane
