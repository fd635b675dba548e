// The real program, playing seeded missions headless, killed with SIGKILL at random moments a few
// hundred times: at any moment, or aimed at the writing of the resume slot or of a save. After
// every kill the saves folder must hold nothing damaged, every save written before as it was,
// and a resume slot no older than the last day the program had finished; the next start must
// open on the continue screen with that mission. The figures are printed at the end.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "save/saved_mission.h"
#include "tests/e2e/desk_fixture.h"
#include "tests/support/shipped_game.h"

namespace morvane::testing {
namespace {

namespace fs = std::filesystem;

// Plays of seeded missions until this many kills; a play ends with its mission, or after a
// number of kills.
constexpr int kKills = 300;
constexpr int kKillsPerPlay = 25;
constexpr int kMostPlays = 100;
constexpr int kDaysPerRun = 12;
constexpr int kSaveOneDayIn = 4;

constexpr std::string_view kNewDay = "tap 160 280\n";
constexpr std::string_view kContinue = "tap 120 230\n";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int CountLines(const std::string& text, std::string_view line) {
  int n = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
    ++n;
  }
  return n;
}

// Where the program was when it was stopped, told by what it held open and what stood in its
// saves folder that had not stood there when it started.
enum class Moment { kStartUp, kPlay, kResumeWrite, kSave, kOtherWrite, kCount };
constexpr const char* kMomentNames[] = {
    "starting up", "a new day's rules or paint, or between inputs", "writing the resume slot",
    "writing a save", "writing another file"};

bool IsTemporary(const fs::path& file) {
  return file.filename().string().find(".tmp-") != std::string::npos;
}

std::set<std::string> TemporaryFiles(const fs::path& saves) {
  std::set<std::string> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(saves, ec)) {
    if (IsTemporary(entry.path())) found.insert(entry.path().filename().string());
  }
  return found;
}

// One run of the program on a script, in its own process.
class Program {
 public:
  Program(const fs::path& dir, const std::string& script) : dir_(dir) {
    std::ofstream(dir / "script.txt") << script;
    // Emptied here: a program killed before it opens its output must not leave the last one's.
    std::ofstream(dir / "out.txt", std::ios::trunc);
    before_ = TemporaryFiles(dir / "saves");
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0 || !freopen("out.txt", "a", stdout) ||
          !freopen("err.txt", "w", stderr)) {
        _exit(127);
      }
      execl(MORVANE_BINARY, MORVANE_BINARY, "--headless", "script.txt", "--data",
            MORVANE_TEST_DATA_DIR, "--save-dir", "saves", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Stops the program; false when it had ended by itself first.
  bool Stop() {
    kill(pid_, SIGSTOP);
    int status = 0;
    waitpid(pid_, &status, WUNTRACED);
    if (WIFSTOPPED(status)) return true;
    ended_ = true;
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
  }
  void Continue() { kill(pid_, SIGCONT); }
  void Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    ended_ = true;
  }
  // Waits for the program's own end; its status.
  int Wait() {
    if (!ended_) {
      int status = 0;
      waitpid(pid_, &status, 0);
      ended_ = true;
      exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitStatus_;
  }

  // What the stopped program was doing.
  Moment Where() const {
    for (const std::string& name : TemporaryFiles(dir_ / "saves")) {
      if (before_.contains(name)) continue;
      if (name.starts_with("resume.VQM.tmp-")) return Moment::kResumeWrite;
      if (name.starts_with("save-")) return Moment::kSave;
      return Moment::kOtherWrite;
    }
    // The folder held open is its flush after a rename.
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/fd", ec)) {
      if (fs::read_symlink(fd.path(), ec) == fs::canonical(dir_ / "saves", ec)) {
        return Moment::kOtherWrite;
      }
    }
    return ReadAll(dir_ / "out.txt").empty() ? Moment::kStartUp : Moment::kPlay;
  }

  // Whether a write this run began was cut short and left its temporary file.
  bool LeftTemporaryFile() const {
    for (const std::string& name : TemporaryFiles(dir_ / "saves")) {
      if (!before_.contains(name)) return true;
    }
    return false;
  }

 private:
  fs::path dir_;
  std::set<std::string> before_;
  pid_t pid_ = -1;
  bool ended_ = false;
  int exitStatus_ = -1;
};

struct Figures {
  int kills = 0;
  int endedFirst = 0;
  std::map<Moment, int> at;
  int temporaryLeft = 0;  // kills that left a cut write under its temporary name
  int daysLost = 0;       // finished days the slot did not hold
  int dayInPlayCut = 0;   // kills that cut the day in play, which may be lost
  int savesChecked = 0;
  int missionsEnded = 0;
};

class KillTest : public E2eTest {
 protected:
  // The script of one run: the mission from the title, or the one kept from the continue
  // screen; then new days, a save now and then under a new name.
  std::string Script(bool fresh, int mission) {
    std::string script;
    if (fresh) {
      script = "tap 120 170\n";
      for (int i = 0; i < mission; ++i) script += "tap 120 237\n";
      script += "tap 120 150\n";
    } else {
      script = kContinue;
    }
    for (int day = 0; day < kDaysPerRun; ++day) {
      script += kNewDay;
      if (std::uniform_int_distribution<int>(0, kSaveOneDayIn - 1)(random_) == 0) {
        script += "tap 210 280\ntap 120 210\ndialog save-" + std::to_string(nextSave_++) +
                  ".VQM\n" + std::string(kContinue);
      }
    }
    return script;
  }

  // Runs the script and kills it at any moment of the run, or at the first look that finds it
  // in the play, writing the resume slot or writing a save; where the kill landed, or nothing
  // when the program ended first.
  std::optional<Moment> RunAndKill(const std::string& script, std::chrono::microseconds span,
                                   bool& leftTemporaryFile) {
    Program program(Dir(), script);
    const std::optional<Moment> where = Kill(program, span);
    leftTemporaryFile = program.LeftTemporaryFile();
    return where;
  }

  std::optional<Moment> Kill(Program& program, std::chrono::microseconds span) {
    constexpr std::optional<Moment> kAims[] = {std::nullopt, Moment::kPlay, Moment::kResumeWrite,
                                               Moment::kSave};
    const std::optional<Moment> wanted = kAims[std::uniform_int_distribution<int>(0, 3)(random_)];
    if (!wanted) {
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<long>(0, span.count())(random_)));
    }
    while (true) {
      if (wanted) {
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400)(random_)));
      }
      if (!program.Stop()) return std::nullopt;
      const Moment where = program.Where();
      if (!wanted || where == *wanted) {
        program.Kill();
        return where;
      }
      program.Continue();
    }
  }

  std::mt19937 random_{20270104};
  int nextSave_ = 0;
};

// A start-up's first picture shows the continue screen.
bool OpensOnContinue(const gfx::Bitmap& shot) {
  static const gfx::Bitmap band = DataBitmap("continue_mission.bmp");
  return shot.At(120, 230) == band.At(120, 10);
}

TEST_F(KillTest, NoKillLosesMoreThanTheDayInPlay) {
  auto game = ShippedGame(DataFolder(MORVANE_TEST_DATA_DIR));
  ASSERT_TRUE(game);
  // How long a run lasts when nobody kills it.
  const auto started = std::chrono::steady_clock::now();
  {
    Program program(Dir(), Script(true, 0));
    ASSERT_EQ(program.Wait(), 0) << ReadAll(Dir() / "err.txt");
  }
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);

  Figures figures;
  for (int play = 0; figures.kills < kKills && play < kMostPlays; ++play) {
    fs::remove_all(Saves());
    fs::create_directories(Saves());
    const int mission = std::uniform_int_distribution<int>(0, kMissionCount - 1)(random_);
    SCOPED_TRACE("play " + std::to_string(play) + ", mission " + std::to_string(mission + 1));
    std::map<std::string, std::string> saves;  // every save seen, as it was first seen
    std::int32_t slotDay = 0;                  // the day the slot held; 0 when there is none
    for (int kill = 0; kill < kKillsPerPlay; ++kill) {
      const bool fresh = slotDay == 0;
      bool leftTemporaryFile = false;
      const std::optional<Moment> where =
          RunAndKill(Script(fresh, mission), span, leftTemporaryFile);
      figures.temporaryLeft += static_cast<int>(leftTemporaryFile);
      if (where) {
        ++figures.kills;
        ++figures.at[*where];
      } else {
        ++figures.endedFirst;
      }
      const std::string out = ReadAll(Dir() / "out.txt");
      // The new-mission band sounds as a new day does.
      const int days = std::max(0, CountLines(out, "sound newday.wav") - (fresh ? 1 : 0));
      const bool ended =
          ReadAll(Saves() / "records").find("mission " + std::to_string(mission + 1) + " ") !=
          std::string::npos;

      // Every file loads, or is a write the kill cut short, left under a temporary name.
      for (const auto& entry : fs::directory_iterator(Saves())) {
        const fs::path file = entry.path();
        if (IsTemporary(file) || file.filename() == "records") continue;
        const LoadExpected load = LoadMissionFrom(*game, file);
        EXPECT_TRUE(load) << file.filename() << " does not load after a kill "
                          << (where ? kMomentNames[static_cast<int>(*where)] : "");
        if (!load) continue;
        EXPECT_EQ(game->missionIndex, mission) << file.filename();
        const std::string bytes = ReadAll(file);
        if (file.filename() == "resume.VQM") continue;
        const auto seen = saves.try_emplace(file.filename().string(), bytes).first;
        EXPECT_EQ(seen->second, bytes) << file.filename() << " changed after it was written";
        ++figures.savesChecked;
      }

      // The slot holds at least every day the program finished: the last day begun may be cut.
      const fs::path slot = Saves() / "resume.VQM";
      if (fs::exists(slot)) {
        ASSERT_TRUE(LoadMissionFrom(*game, slot));
        const std::int32_t lastFinished = (fresh ? 1 : slotDay) + std::max(0, days - 1);
        EXPECT_GE(game->day, lastFinished) << "the slot lost a finished day";
        EXPECT_LE(game->day, lastFinished + 1);
        figures.daysLost += std::max(0, lastFinished - game->day);
        figures.dayInPlayCut += static_cast<int>(game->day == lastFinished && days > 0);
        slotDay = game->day;
        // The next start opens on it.
        const RunResult start = Run("shot start.png\n");
        ASSERT_EQ(start.exitCode, 0) << start.err;
        EXPECT_TRUE(OpensOnContinue(Shot("start.png")));
      } else {
        // No slot: the mission never started, or it ended and its ending is on record.
        EXPECT_TRUE(ended || (fresh && days == 0)) << "the mission kept was lost";
        slotDay = 0;
      }
      if (ended && !fs::exists(slot)) {
        ++figures.missionsEnded;
        break;
      }
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  std::cout << "kills: " << figures.kills << " (";
  for (int m = 0; m < static_cast<int>(Moment::kCount); ++m) {
    std::cout << (m ? ", " : "") << kMomentNames[m] << " " << figures.at[static_cast<Moment>(m)];
  }
  std::cout << "); runs that ended first: " << figures.endedFirst
            << "; finished days lost: " << figures.daysLost
            << "; kills that cut the day in play: " << figures.dayInPlayCut
            << "; kills leaving a temporary file: " << figures.temporaryLeft
            << "; saves checked unchanged: " << figures.savesChecked
            << "; missions played to their end: " << figures.missionsEnded << '\n';
  EXPECT_EQ(figures.daysLost, 0);
  EXPECT_GE(figures.kills, kKills);
}

}  // namespace
}  // namespace morvane::testing
