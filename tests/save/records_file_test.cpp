/*
 * Checks the text form of the mission records in both directions, and the file that holds it. One
 * sample value and its exact text serve as a pair: writing the value must give the text, and
 * parsing the text must give the value. Faulty texts go to the parser alone, without a file. The
 * last test works in a real folder and depends on its order: read before anything exists, write,
 * read back, then put a folder at the same path.
 */
#include "save/records_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/temp_data_folder.h"

namespace morvane {
namespace {

// Slots count from 0 and the text counts missions from 1, so slots 0, 3 and 21 come out as
// missions 1, 4 and 22. Slots left at their default get no line.
MissionRecords Sample() {
  MissionRecords records;
  records[0] = MissionRecord{MissionOutcome::kWon, 12, 3};
  records[3] = MissionRecord{MissionOutcome::kLostToAttack, 41, 1};
  records[21] = MissionRecord{MissionOutcome::kLostByArrest, 9, 2};
  return records;
}

constexpr std::string_view kSampleText =
    "Morvane mission records 1\n"
    "mission 1 won day 12 plays 3\n"
    "mission 4 attack day 41 plays 1\n"
    "mission 22 wrong-arrest day 9 plays 2\n";

TEST(RecordsFile, RecordsAreWrittenAsTheReadmeShowsAndReadBack) {
  EXPECT_EQ(RecordsText(Sample()), kSampleText);
  EXPECT_EQ(RecordsText({}), "Morvane mission records 1\n");
  FileExpected<MissionRecords> read = ParseRecords(kSampleText);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, Sample());
  // As an editor may leave it: a byte-order mark, CR LF, no line end at the end.
  read = ParseRecords(
      "\xEF\xBB\xBFMorvane mission records 1\r\nmission 1 won day 12 plays 3\r\n"
      "mission 4 attack day 41 plays 1\r\nmission 22 wrong-arrest day 9 plays 2");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, Sample());
}

TEST(RecordsFile, AnythingElseIsRefusedWithTheLineAtFault) {
  using Kind = FileError::Kind;
  const std::string header = "Morvane mission records 1\n";
  struct Case {
    std::string text;
    Kind kind;
    std::int32_t line;
  } cases[] = {
      {"", Kind::kForeign, 0},
      {"12345\n1\n", Kind::kForeign, 0},
      {"Morvane mission records 2\n", Kind::kForeign, 0},
      {header + "mission 0 won day 1 plays 1\n", Kind::kMalformed, 2},
      {header + "mission 23 won day 1 plays 1\n", Kind::kMalformed, 2},
      {header + "mission 2 won day 1 plays 1\nmission 2 won day 3 plays 1\n", Kind::kMalformed, 3},
      {header + "mission 2 draw day 1 plays 1\n", Kind::kMalformed, 2},
      {header + "mission 2 won day -1 plays 1\n", Kind::kMalformed, 2},
      {header + "mission 2 won day 1 plays 0\n", Kind::kMalformed, 2},
      {header + "mission 2 won day 99999999999 plays 1\n", Kind::kMalformed, 2},
      {header + "mission 2 won day 1 plays 1 more\n", Kind::kMalformed, 2},
      {header + "mission 2 won day 1\n", Kind::kMalformed, 2},
      {header + "\nmission 2 won day 1 plays 1\n", Kind::kMalformed, 2},
      {header + "mission 2 won day 1x plays 1\n", Kind::kMalformed, 2},
      {header + std::string(kLargestRecordsFile, ' '), Kind::kTooLarge, 0},
  };
  for (const Case& c : cases) {
    FileExpected<MissionRecords> read = ParseRecords(c.text);
    ASSERT_FALSE(read) << c.text;
    EXPECT_EQ(read.error().kind, c.kind) << c.text;
    EXPECT_EQ(read.error().line, c.line) << c.text;
  }
}

TEST(RecordsFile, NoFileIsNoRecordsAndAWriteReplacesTheFileWhole) {
  testing::TempDataFolder dir;
  const std::filesystem::path file = dir.Dir() / "records";
  // Nothing has been created at this path yet, and that must count as success with default
  // records, not as an error.
  FileExpected<MissionRecords> none = ReadRecordsFile(file);
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, MissionRecords{});
  ASSERT_TRUE(WriteRecordsFile(file, Sample()));
  FileExpected<MissionRecords> read = ReadRecordsFile(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, Sample());
  // A folder in its place is no records file, and is left as it is.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_FALSE(ReadRecordsFile(file));
  EXPECT_FALSE(WriteRecordsFile(file, Sample()));
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
}  // namespace morvane
