// Whole missions played by seeded random taps among what a player sees on screen (faces,
// dialog controls, desk icons, the reader, the arrest screen, options, save, load and the
// instructions), every frame checked against a fresh paint.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/scratch_folder.h"
#include "tests/ui/screen_player.h"

namespace morvane {
namespace {

using testing::kFilesBack;
using testing::kFilesNext;
using testing::kFilesStart;
using testing::kNewDay;
using testing::kOptions;
using testing::kTitleContinue;
using testing::kTitleInstructions;
using testing::kTitleLoad;
using testing::kTitleSave;
using testing::ScreenPlayer;
using testing::StartFromTitle;
using testing::Tap;

#ifdef __SANITIZE_ADDRESS__
// The sanitizers' unoptimised build runs many times slower: fewer plays there.
constexpr int kPlays = 40;
#else
constexpr int kPlays = 300;
#endif
// Enough for a mission to run to its attack, with room for the reading after it.
constexpr int kMaxSteps = 600;

class SeededPlay {
 public:
  SeededPlay(std::uint32_t seed, ScreenPlayer& player) : random_(seed), player_(player) {}

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(int percent) { return Pick(100) < percent; }

  // A point inside `r`.
  gfx::Point In(const gfx::Rect& r) {
    return {r.left + Pick(std::max(1, r.Width())), r.top + Pick(std::max(1, r.Height()))};
  }

  // What a player does next, as script lines.
  std::string Step() {
    std::vector<gfx::Rect> controls = player_.Controls();
    // A message box or a file dialog takes every tap.
    if (player_.System().modal) {
      return controls.empty() ? "key Escape\n" : Tap(In(controls[Pick(controls.size())]));
    }
    switch (player_.Game().phase) {
      case GamePhase::kTitle:
      case GamePhase::kContinue:
        return TitleStep();
      case GamePhase::kMissionSelect:
        return Chance(70) ? kFilesStart : Chance(50) ? kFilesNext : kFilesBack;
      case GamePhase::kInstructions:
        return Chance(60) && !controls.empty() ? Tap(In(controls.front()))
                                               : Tap(Pick(220), Pick(320));
      case GamePhase::kPlaying:
        return PlayingStep(controls);
      case GamePhase::kMissionOver:
        // The news and the verdict are read, then options.
        return Chance(80) ? Tap(Pick(240), Pick(240)) : kOptions;
    }
    return {};
  }

 private:
  std::string TitleStep() {
    switch (Pick(10)) {
      case 0:
        return kTitleInstructions;
      case 1:
        return kTitleSave + "dialog play.VQM\n";
      case 2:
        return kTitleLoad + (Chance(70) ? "dialog play.VQM\n" : "dialog cancel\n");
      case 3:
        return Tap(Pick(240), Pick(240));
      default:
        return kTitleContinue;
    }
  }

  std::string PlayingStep(const std::vector<gfx::Rect>& controls) {
    const int roll = Pick(100);
    if (roll < 20) return kNewDay;
    if (roll < 40) {
      constexpr int kIcons[] = {10, 50, 90, 125, 210};  // globe, agent, trays, options
      return Tap(kIcons[Pick(5)], 240 + Pick(80));
    }
    if (roll < 65) {
      auto faces = player_.Faces();
      if (!faces.empty()) return Tap(faces[Pick(faces.size())].second);
    }
    if (roll < 90 && !controls.empty()) return Tap(In(controls[Pick(controls.size())]));
    return Tap(Pick(240), Pick(240));
  }

  std::mt19937 random_;
  ScreenPlayer& player_;
};

TEST(SeededPlay, WholeMissionsShowFreshFramesThroughout) {
  const auto saves = testing::ScratchFolder("seeded-play");
  for (std::uint32_t seed = 1; seed <= kPlays; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ScreenPlayer player(saves, (saves / ("seed" + std::to_string(seed))).string());
    ASSERT_TRUE(player.Start());
    SeededPlay play(seed, player);
    ASSERT_TRUE(player.Play(StartFromTitle(static_cast<int>(seed % kMissionCount))));
    bool over = false;
    for (int step = 0; step < kMaxSteps; ++step) {
      if (!player.Play(play.Step())) break;
      over = over || player.Game().phase == GamePhase::kMissionOver;
      if (over && player.Game().phase == GamePhase::kTitle) break;
    }
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace morvane
