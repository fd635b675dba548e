#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace morvane::testing {

// A fresh, empty folder of the running test's own: <area>/<suite>.<test> in the tests' scratch
// folder, so that tests run in parallel never share one.
inline std::filesystem::path ScratchFolder(std::string_view area) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir = std::filesystem::path(MORVANE_TEST_TMP_DIR) / area /
                                    (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace morvane::testing
