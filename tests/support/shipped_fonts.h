#pragma once

#include <filesystem>

namespace morvane::testing {

// The font folder of the built data folder: the files the game draws its text with.
inline std::filesystem::path ShippedFonts() {
  return std::filesystem::path(MORVANE_TEST_DATA_DIR) / "fonts";
}

}  // namespace morvane::testing
