// The scripts kept for comparing builds (the tour of every screen, the browser's missions),
// played with every frame checked against a fresh paint.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/e2e_support.h"

namespace morvane {
namespace {

class TourTest : public testing::E2eTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(TourTest, EveryFrameIsWhatAFreshPaintShows) {
  std::ifstream in(std::filesystem::path(MORVANE_TEST_SOURCE_DIR) / GetParam());
  ASSERT_TRUE(in) << GetParam();
  const std::string script((std::istreambuf_iterator<char>(in)), {});
  testing::RunResult run = Run(script);
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Scripts, TourTest,
                         ::testing::Values("e2e/scripts/tour.txt", "browser/mission_1.txt",
                                           "browser/mission_2.txt", "browser/mission_5.txt"));

}  // namespace
}  // namespace morvane
