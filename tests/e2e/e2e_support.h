#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/gfx/bitmap.h"

namespace morvane::testing {

// What one run of the real program on a script gave.
struct RunResult {
  int exitCode = -1;
  std::string out;  // standard output: the sounds played, one `sound NAME.wav` a line, and
                    // with --speech what was said, one `say TEXT` a line
  std::string err;
};

// Runs the game headless on scripts, each test in a scratch folder of its own with its own
// saves folder. Shots named in a script are written into the scratch folder. Every run checks
// after each line that the screen is what a fresh paint shows (--check-frames).
class E2eTest : public ::testing::Test {
 protected:
  E2eTest();

  // Runs `morvane --headless` on the script text, with the built data folder or another, and
  // any further options (`--speech`).
  RunResult Run(std::string_view script, const std::filesystem::path& data = MORVANE_TEST_DATA_DIR,
                std::string_view options = {}) const;
  // A shot the last run wrote.
  gfx::Bitmap Shot(std::string_view name) const;
  // The bytes of a file in the saves folder.
  std::string SavedFile(std::string_view name) const;

  const std::filesystem::path& Dir() const { return dir_; }
  const std::filesystem::path& Saves() const { return saves_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path saves_;
};

// Whether two shots hold the same picture, pixel for pixel.
bool Same(const gfx::Bitmap& a, const gfx::Bitmap& b);

// The sound lines of a run's output, in order.
std::vector<std::string> Sounds(const RunResult& run);
// What a run with --speech said, one `say` line each, in order.
std::vector<std::string> Said(const RunResult& run);

}  // namespace morvane::testing
