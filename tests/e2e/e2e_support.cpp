/*
 * Runs the game headless as a child process in a scratch folder and turns what it leaves there
 * into values a test can compare. Run captures the output and exit code, Shot and SavedFile read
 * files left behind, and Sounds and Said filter the captured output. Run clears neither folder, so
 * saves carry over between runs of one test.
 */
#include "tests/e2e/e2e_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/gfx/png_file.h"
#include "tests/support/scratch_folder.h"

namespace morvane::testing {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  // A file that can't be opened gives an empty string, which callers test for.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

}  // namespace

E2eTest::E2eTest() {
  dir_ = ScratchFolder("e2e");
  saves_ = dir_ / "saves";
  std::filesystem::create_directories(saves_);
}

RunResult E2eTest::Run(std::string_view script, const std::filesystem::path& data,
                       std::string_view options) const {
  // The temporary stream closes here, so the script is complete before the child reads it.
  std::ofstream(dir_ / "script.txt") << script;
  // After the cd, relative names in script and options land in dir_. The options stay unquoted so
  // the shell splits them: "--volume 0" becomes two arguments.
  std::string command = "cd " + Quoted(dir_) + " && " + Quoted(MORVANE_BINARY) +
                        " --headless script.txt --check-frames --data " + Quoted(data) +
                        " --save-dir " + Quoted(saves_) + " " + std::string(options) +
                        " >out.txt 2>err.txt";
  int status = std::system(command.c_str());
  RunResult result;
  // WEXITSTATUS means something only after a normal exit; -1 can't pass for success.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadAll(dir_ / "out.txt");
  result.err = ReadAll(dir_ / "err.txt");
  return result;
}

gfx::Bitmap E2eTest::Shot(std::string_view name) const {
  std::optional<gfx::Bitmap> shot = gfx::ReadPngFile(dir_ / name);
  EXPECT_TRUE(shot) << "no shot " << name;
  return shot.value_or(gfx::Bitmap(1, 1));
}

std::string E2eTest::SavedFile(std::string_view name) const {
  return ReadAll(saves_ / name);
}

bool Same(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

namespace {

std::vector<std::string> LinesOf(const RunResult& run, std::string_view verb) {
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) {
    // The verb's trailing space goes too: "say Speech on" yields "Speech on".
    if (line.starts_with(verb)) lines.push_back(line.substr(verb.size()));
  }
  return lines;
}

}  // namespace

std::vector<std::string> Sounds(const RunResult& run) {
  return LinesOf(run, "sound ");
}

std::vector<std::string> Said(const RunResult& run) {
  return LinesOf(run, "say ");
}

}  // namespace morvane::testing
