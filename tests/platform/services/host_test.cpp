#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/services.h"
#include "tests/support/scratch_folder.h"

namespace morvane::services {
namespace {

TEST(ProgramPath, IsThisProgramsFile) {
  EXPECT_EQ(ProgramPath().filename(), "platform_tests");
  EXPECT_TRUE(ProgramPath().is_absolute());
}

// Sets an environment variable (or clears it, for nullptr) until the end of the scope, then
// puts back what the test run had, whether the test passed or not.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }

  void Set(const char* value) {
    if (value) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserFolderPath, FollowsTheXdgRulesForBothFolders) {
  struct Case {
    UserFolder which;
    const char* variable;
    const char* set;
    const char* home;
    std::optional<std::filesystem::path> expected;
  };
  const Case cases[] = {
      {UserFolder::kData, "XDG_DATA_HOME", "/xdg/data", "/home/p", "/xdg/data/morvane"},
      {UserFolder::kData, "XDG_DATA_HOME", nullptr, "/home/p", "/home/p/.local/share/morvane"},
      // A relative or empty setting is not a folder of the player's: the home rule holds.
      {UserFolder::kData, "XDG_DATA_HOME", "relative", "/home/p", "/home/p/.local/share/morvane"},
      {UserFolder::kConfig, "XDG_CONFIG_HOME", "", "/home/p", "/home/p/.config/morvane"},
      {UserFolder::kConfig, "XDG_CONFIG_HOME", "/xdg/config", nullptr, "/xdg/config/morvane"},
      {UserFolder::kConfig, "XDG_CONFIG_HOME", nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedVariable variable(c.variable, c.set);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(UserFolderPath(c.which), c.expected) << c.variable << " " << (c.set ? c.set : "-");
  }
}

// Without a usable home the saves go to a folder of the player's own: in the runtime folder,
// else named for the user in the temporary folder; never through a link someone left there.
TEST(FallbackFolder, IsAFolderOfThisUsersOwn) {
  namespace fs = std::filesystem;
  const fs::path dir = testing::ScratchFolder("fallback");
  fs::create_directories(dir / "runtime");
  fs::create_directories(dir / "tmp");
  ScopedVariable runtime("XDG_RUNTIME_DIR", (dir / "runtime").c_str());
  ScopedVariable tmp("TMPDIR", (dir / "tmp").c_str());

  EXPECT_EQ(FallbackFolder(), dir / "runtime" / "morvane");
  EXPECT_EQ(fs::status(dir / "runtime" / "morvane").permissions(), fs::perms::owner_all);
  runtime.Set(nullptr);
  std::optional<fs::path> inTmp = FallbackFolder();
  ASSERT_TRUE(inTmp);
  EXPECT_EQ(inTmp->parent_path(), dir / "tmp");
  EXPECT_TRUE(inTmp->filename().string().starts_with("morvane-"));
  fs::remove(*inTmp);
  fs::create_directory_symlink(dir / "runtime", *inTmp);
  EXPECT_EQ(FallbackFolder(), std::nullopt);
}

TEST(WriteFileAtomically, ReplacesWholeOrNotAtAll) {
  const std::filesystem::path dir = testing::ScratchFolder("atomic");
  auto target = dir / "game.VQM";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  ASSERT_TRUE(WriteFileAtomically(target, "new contents"));
  std::ifstream in(target);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "new contents");
  // Neither a folder that does not exist nor a folder in the file's place can be written; the
  // answer says which, and nothing is left behind.
  const auto missing = WriteFileAtomically(dir / "missing" / "x.VQM", "x");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error().Is(std::errc::no_such_file_or_directory));
  std::filesystem::create_directories(dir / "folder.VQM");
  const auto folder = WriteFileAtomically(dir / "folder.VQM", "x");
  ASSERT_FALSE(folder);
  EXPECT_TRUE(folder.error().Is(std::errc::is_a_directory));
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 2);
}

// Each test gets a runtime folder of its own, so parallel runs never share a lock.
class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lock's socket lives in this folder, and a socket's path must stay short (108 bytes),
    // wherever the build tree lies: a folder of its own under /tmp.
    std::string pattern = "/tmp/morvane-lock-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    runtime_.emplace("XDG_RUNTIME_DIR", dir_.c_str());
  }
  void TearDown() override {
    runtime_.reset();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::optional<ScopedVariable> runtime_;
};

TEST_F(InstanceLockTest, OnlyOneHolderAtATime) {
  {
    std::optional<InstanceLock> first = InstanceLock::Acquire("Zelvik");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Held());
    EXPECT_EQ(LockFilePath("Zelvik"), dir_ / "Zelvik.lock");
    EXPECT_FALSE(InstanceLock::Acquire("Zelvik"));
    EXPECT_TRUE(InstanceLock::Acquire("Other"));
  }
  EXPECT_TRUE(InstanceLock::Acquire("Zelvik"));
}

// Sends `message` as one datagram to the socket of lock `name`, as another copy would.
bool SendToLock(std::string_view name, std::string_view message) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = LockSocketPath(name).string();
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
  if (fd < 0) return false;
  bool sent = sendto(fd, message.data(), message.size(), 0,
                     reinterpret_cast<const sockaddr*>(&address), sizeof address) >= 0;
  close(fd);
  return sent;
}

TEST_F(InstanceLockTest, SecondCopyAsksTheFirstToRaiseItsWindow) {
  EXPECT_FALSE(AskRunningCopyToRaise("Zelvik"));
  std::optional<InstanceLock> first = InstanceLock::Acquire("Zelvik");
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->TakeRaiseRequest());
  ASSERT_TRUE(AskRunningCopyToRaise("Zelvik"));
  ASSERT_TRUE(AskRunningCopyToRaise("Zelvik"));
  // Requests that came together raise the window once.
  EXPECT_TRUE(first->TakeRaiseRequest());
  EXPECT_FALSE(first->TakeRaiseRequest());
}

// A copy of an older version follows its request with its window's title; anything else that
// reaches the socket raises nothing.
TEST_F(InstanceLockTest, OnlyRaiseRequestsRaiseTheWindow) {
  std::optional<InstanceLock> first = InstanceLock::Acquire("Zelvik");
  ASSERT_TRUE(first);
  const struct {
    std::string message;
    bool raises;
  } cases[] = {
      {"raise", true},  {"raise Morvane", true}, {"raise " + std::string(400, 'x'), true},
      {"", false},      {"rais", false},         {"raised", false},
      {"RAISE", false}, {"hello", false},        {std::string("raise\0", 6), false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SendToLock("Zelvik", c.message));
    EXPECT_EQ(first->TakeRaiseRequest(), c.raises) << c.message.substr(0, 20);
  }
}

TEST_F(InstanceLockTest, UnusableFolderStillLetsTheGameRun) {
  runtime_->Set((dir_ / "no_such_folder").c_str());
  std::optional<InstanceLock> lock = InstanceLock::Acquire("Zelvik");
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->Held());
  EXPECT_FALSE(lock->TakeRaiseRequest());
}

// Without a runtime folder, or with one that is not an absolute path (which would give each
// working folder a lock of its own), the lock is the user's in the temporary folder.
TEST_F(InstanceLockTest, WithoutRuntimeFolderTheLockIsPerUserInTheTemporaryFolder) {
  const std::string perUser = "Zelvik-" + std::to_string(getuid()) + ".lock";
  for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative", "./run"}) {
    runtime_->Set(runtime);
    EXPECT_EQ(LockFilePath("Zelvik").filename(), perUser) << (runtime ? runtime : "unset");
    EXPECT_TRUE(LockFilePath("Zelvik").is_absolute());
  }
  // Two copies started in two folders with the same relative setting meet at one lock (named
  // for this run, as it lies in the shared temporary folder).
  runtime_->Set("run");
  const std::string name = "ZelvikTest" + std::to_string(getpid());
  {
    std::optional<InstanceLock> first = InstanceLock::Acquire(name);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Held());
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    EXPECT_FALSE(InstanceLock::Acquire(name));
    std::filesystem::current_path(here);
  }
  std::filesystem::remove(LockFilePath(name));
}

}  // namespace
}  // namespace morvane::services
