/*
 * Checks, on real files in a temporary folder, how a saves folder is made ready and how an
 * unreadable save is moved out of its slot. PrepareSavesFolder gives back the folder it was asked
 * for, or nullopt when it cannot have one, and clears stale temporary files on the way. SetAside
 * gives back the new path, or the system's error. The tests set file ages and the clock time
 * themselves, so no result depends on waiting.
 */
#include "save/saves_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/game/temp_data_folder.h"

namespace morvane {
namespace {

TEST(SavesFolder, AFolderThatIsNotThereIsCreated) {
  testing::TempDataFolder dir;
  // Neither "chosen" nor "saves" exists yet, so the missing parent has to be created too.
  const auto folder = dir.Dir() / "chosen" / "saves";
  EXPECT_EQ(PrepareSavesFolder(folder), folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // A plain file in the way cannot become the folder.
  std::ofstream(dir.Dir() / "file") << "x";
  EXPECT_EQ(PrepareSavesFolder(dir.Dir() / "file"), std::nullopt);
}

TEST(SavesFolder, OldLeftoversOfCutShortSavesAreCleared) {
  testing::TempDataFolder dir;
  const auto now = std::filesystem::file_time_type::clock::now();
  struct Case {
    std::string name;
    std::chrono::seconds age;
    bool kept;
  };
  // The first three rows bracket the age limit: 120 seconds is cleared, 5 seconds is kept. The
  // kept 48-hour rows are old enough to go, so only their names save them, such as four characters
  // after ".tmp-" instead of six.
  const std::vector<Case> cases = {
      {"mission.VQM.tmp-a1B2c3", std::chrono::seconds(120), false},
      {"other.vqm.tmp-ZZZZZZ", std::chrono::hours(48), false},
      {"young.VQM.tmp-a1B2c3", std::chrono::seconds(5), true},  // may be a save in progress
      {"mission.VQM", std::chrono::hours(48), true},
      {"notes.txt.tmp-a1B2c3", std::chrono::hours(48), true},  // not a save of ours
      {"mission.VQM.tmp-a1B2", std::chrono::hours(48), true},
      {"mission.VQM.tmp-a1B2c3.bak", std::chrono::hours(48), true},
  };
  for (const Case& c : cases) {
    std::ofstream(dir.Dir() / c.name) << "partial";
    // Must follow the write, which would itself stamp the file with the present time.
    std::filesystem::last_write_time(dir.Dir() / c.name, now - c.age);
  }
  std::filesystem::create_directory(dir.Dir() / "folder.VQM.tmp-abcdef");
  // At one hour it is well past the age that clears a file, so it survives for being a folder.
  std::filesystem::last_write_time(dir.Dir() / "folder.VQM.tmp-abcdef",
                                   now - std::chrono::hours(1));

  ASSERT_EQ(PrepareSavesFolder(dir.Dir()), dir.Dir());
  for (const Case& c : cases) {
    EXPECT_EQ(std::filesystem::exists(dir.Dir() / c.name), c.kept) << c.name;
  }
  EXPECT_TRUE(std::filesystem::exists(dir.Dir() / "folder.VQM.tmp-abcdef"));
}

// What cannot be read is moved aside under the date and time, never over another file; a
// folder in the slot's place moves the same way.
TEST(SavesFolder, SetAsideKeepsTheFileUnderADatedNameBesideIt) {
  testing::TempDataFolder dir;
  // Pins the zone so that 12:00:00 UTC reads as 120000 in the expected names on any machine.
  setenv("TZ", "UTC0", 1);
  tzset();
  const std::time_t when = 1781524800;  // 2026-06-15 12:00:00 UTC
  const auto slot = dir.Dir() / "resume.VQM";
  // Both rounds use the same time, so the second name collides with the first and gets "-2".
  for (const char* bytes : {"first", "second"}) {
    dir.Write("resume.VQM", bytes);
    FileExpected<std::filesystem::path> aside = SetAside(slot, when);
    ASSERT_TRUE(aside) << aside.error().code.message();
    EXPECT_FALSE(std::filesystem::exists(slot));
    std::ifstream in(*aside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
  }
  EXPECT_TRUE(std::filesystem::exists(dir.Dir() / "resume-2026-06-15-120000.VQM"));
  EXPECT_TRUE(std::filesystem::exists(dir.Dir() / "resume-2026-06-15-120000-2.VQM"));

  // The slot's path is free again after the loop, so a folder can take it; "inside" shows that the
  // contents move along.
  std::filesystem::create_directories(slot / "inside");
  FileExpected<std::filesystem::path> folder = SetAside(slot, when);
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, dir.Dir() / "resume-2026-06-15-120000-3.VQM");
  EXPECT_TRUE(std::filesystem::is_directory(dir.Dir() / "resume-2026-06-15-120000-3.VQM/inside"));

  // Nothing left to move: the system says so.
  FileExpected<std::filesystem::path> gone = SetAside(slot, when);
  ASSERT_FALSE(gone);
  EXPECT_TRUE(gone.error().Is(std::errc::no_such_file_or_directory));
}

}  // namespace
}  // namespace morvane
