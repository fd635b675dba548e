// A save that dies or fails half-way through writing must leave the old file of that name whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "game/mission_generation.h"
#include "save/saved_mission.h"
#include "tests/game/model_fixture.h"

namespace morvane {
namespace {

class InterruptedSaveTest : public testing::ModelTest {
 protected:
  InterruptedSaveTest() {
    WriteNames();
    VariedDraws(3);
    EXPECT_TRUE(GenerateMission(game_));
    old_ = "the old saved mission\n";
    std::ofstream(Target(), std::ios::binary) << old_;
  }

  std::filesystem::path Target() const { return dir_.Dir() / "mission.VQM"; }

  std::string TargetText() const {
    std::ifstream in(Target(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Saves over the old file in a child process that may write at most `bytes` bytes of any
  // file; past that the system stops it (or, with the signal ignored, refuses the write).
  int SaveInLimitedChild(rlim_t bytes, bool ignoreSignal) {
    pid_t child = fork();
    if (child == 0) {
      if (ignoreSignal) std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{bytes, bytes};
      setrlimit(RLIMIT_FSIZE, &limit);
      _exit(SaveMissionTo(game_, Target()) ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  std::string old_;
};

TEST_F(InterruptedSaveTest, KilledWhileWritingLeavesTheOldFile) {
  int status = SaveInLimitedChild(4096, false);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not stopped while writing";
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(TargetText(), old_);
}

TEST_F(InterruptedSaveTest, AWriteThatFailsLeavesTheOldFileAndNoTemporaryOne) {
  int status = SaveInLimitedChild(4096, true);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);  // the save said it failed
  EXPECT_EQ(TargetText(), old_);
  int files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir_.Dir())) ++files;
  EXPECT_EQ(files, 3);  // zelvik.txt, name.txt and the old save
}

TEST_F(InterruptedSaveTest, ACompleteSaveReplacesIt) {
  EXPECT_EQ(SaveInLimitedChild(RLIM_INFINITY, false), 0);
  EXPECT_EQ(TargetText(), SavedMissionText(game_));
}

}  // namespace
}  // namespace morvane
