/*
 * Checks the readers of the game's data files and the tables and calendar built into the program.
 * The file tests write a small file into a temporary folder, load it through that folder and look
 * at the filled structure, including what long lines, blank lines, short files and missing files
 * leave behind. The lead tests also set the random table by hand, because picking a lead uses up
 * draws from it. The calendar and mission tests need no files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/utf.h"
#include "game/lead_templates.h"
#include "game/names.h"
#include "game/random_table.h"
#include "game/world.h"
#include "tests/game/temp_data_folder.h"

namespace morvane {
namespace {

using testing::TempDataFolder;

TEST(DataPath, JoinsTheDataFolderAndRefusesWhatWouldNotFit) {
  DataFolder folder = DataFolder::BesideProgram("/Programs/Game/game");
  EXPECT_EQ(DataPath(folder, u"rand.txt"), std::filesystem::path("/Programs/Game/data/rand.txt"));
  EXPECT_EQ(DataPath(folder, u"name.txt"), std::filesystem::path("/Programs/Game/data/name.txt"));
  // A long install path still works up to the buffer's size, and is refused past it.
  DataFolder deep(std::filesystem::path("/") / std::string(480, 'd'));
  // The folder is 481 characters, so with a separator and the 8 of the file name the path is 490
  // and accepted. The 40-character name below makes it 522, which is refused.
  EXPECT_TRUE(DataPath(deep, u"rand.txt"));
  EXPECT_FALSE(DataPath(deep, std::u16string(40, u'n')));
  // A name never leads out of the data folder.
  EXPECT_FALSE(DataPath(folder, u"../save.VQM"));
  EXPECT_FALSE(DataPath(folder, u""));
}

// The command line first, then data/ beside the program, then an installed tree's share/ folder
// reached through the program's real path (a symlink elsewhere still finds it).
TEST(DataFolderLocate, PrefersTheCommandLineThenBesideTheProgramThenTheInstalledTree) {
  namespace fs = std::filesystem;
  // The steps build on each other: each folder created later takes precedence over what was found
  // before, so their order can't be changed.
  TempDataFolder root;
  const fs::path prefix = root.Dir() / "usr";
  const fs::path program = prefix / "bin/morvane";
  const fs::path installed = prefix / "share/morvane/data";
  fs::create_directories(program.parent_path());
  // The program must exist as a file, since the link made below is followed to it to find the
  // installed tree.
  std::ofstream(program) << "";
  fs::create_directories(root.Dir() / "links");
  fs::create_symlink(program, root.Dir() / "links/morvane");

  // Nothing there yet: data/ beside the program, for the start-up error to name.
  EXPECT_EQ(DataFolder::Locate(std::nullopt, program).Dir(), prefix / "bin/data");
  fs::create_directories(installed);
  // Both sides are made canonical, so that a different spelling of the same folder, through a link
  // or a parent step, still compares equal.
  EXPECT_EQ(fs::canonical(DataFolder::Locate(std::nullopt, program).Dir()),
            fs::canonical(installed));
  EXPECT_EQ(fs::canonical(DataFolder::Locate(std::nullopt, root.Dir() / "links/morvane").Dir()),
            fs::canonical(installed));
  fs::create_directories(prefix / "bin/data");
  EXPECT_EQ(DataFolder::Locate(std::nullopt, program).Dir(), prefix / "bin/data");
  // The folder from the command line wins even though data/ beside the program now exists, and
  // comes back exactly as given.
  EXPECT_EQ(DataFolder::Locate(fs::path("/elsewhere"), program).Dir(), fs::path("/elsewhere"));
}

TEST(RandomTable, ReadsOneValuePerLineLikeTheDataFiles) {
  TempDataFolder dir;
  dir.Write("rand.txt", "5\n17\n-7\n\n42abc\n");
  RandomTable table;
  ASSERT_TRUE(LoadRandomTable(table, dir.Folder()));
  // A blank line counts as an entry of 0, digits are read up to the first other character, and
  // entries past the end of the file stay 0.
  EXPECT_EQ((std::array{table.entries[0], table.entries[1], table.entries[2], table.entries[3],
                        table.entries[4], table.entries[5]}),
            (std::array{5, 17, -7, 0, 42, 0}));
  EXPECT_EQ(FirstNegativeEntry(table), 2);

  std::array<std::int32_t, 5> draws{};
  for (auto& d : draws) d = Draw(table, 3);
  // A draw is the C++ remainder of the entry, which keeps the sign: 5 and 17 give 2, -7 gives -1,
  // 0 and 42 give 0. A negative entry can therefore give a negative draw.
  EXPECT_EQ(draws, (std::array{2, 2, -1, 0, 0}));
  EXPECT_EQ(table.cursor, 5);
}

TEST(RandomTable, LongLinesFillSeveralEntries) {
  TempDataFolder dir;
  // 45 digits: one entry from the first 39, one from the other 6. Then a line of exactly 39
  // characters, whose line break is read as an entry of its own.
  dir.Write("rand.txt", std::string(39, '0') + "123456\n" + std::string(38, '0') + "7\n9\n");
  RandomTable table;
  ASSERT_TRUE(LoadRandomTable(table, dir.Folder()));
  // The fourth entry is the 0 from the left-over line break, which pushes the 9 to the fifth
  // place.
  EXPECT_EQ((std::array{table.entries[0], table.entries[1], table.entries[2], table.entries[3],
                        table.entries[4]}),
            (std::array{0, 123456, 7, 0, 9}));
}

TEST(RandomTable, StopsAtItsSizeAndRefusesAMissingFile) {
  TempDataFolder dir;
  std::string many;
  // The file has 100 lines more than the table's 7000 entries; the surplus must be ignored, not
  // written past the end.
  for (int i = 0; i < 7100; ++i) many += std::to_string(i) + "\n";
  dir.Write("rand.txt", many);
  RandomTable table;
  ASSERT_TRUE(LoadRandomTable(table, dir.Folder()));
  EXPECT_EQ(table.entries[6999], 6999);

  // A value set beforehand shows that a failed load leaves the table as it was.
  RandomTable untouched;
  untouched.entries[0] = 11;
  EXPECT_FALSE(LoadRandomTable(untouched, TempDataFolder().Folder()));
  EXPECT_EQ(untouched.entries[0], 11);
}

TEST(RandomTable, CursorWrapsAfterTheLastEntry) {
  RandomTable table;
  table.entries[6999] = 8;
  table.entries[0] = 4;
  SetCursor(table, 6999);
  EXPECT_EQ(Draw(table, 100), 8);
  // The cursor rests at 7000, one past the last entry, and goes back to 0 only when the next draw
  // needs a value.
  EXPECT_EQ(table.cursor, 7000);
  EXPECT_EQ(Draw(table, 100), 4);
  EXPECT_EQ(table.cursor, 1);
}

// Loads templates from a file written by the test and picks leads with draws chosen by the test,
// so that the candidate and the words put into it are known in advance.
class LeadTemplatesTest : public ::testing::Test {
 protected:
  void Load(std::string_view file) {
    dir_.Write("zelvik.txt", file);
    ASSERT_TRUE(LoadLeadTemplates(templates_, dir_.Folder()));
  }
  // A table whose draws come out as the given values.
  void DrawsWillBe(std::initializer_list<std::int32_t> values) {
    // A new table puts the cursor back to 0, so the values are drawn from the first one on; later
    // draws give 0.
    random_ = RandomTable();
    std::copy(values.begin(), values.end(), random_.entries.begin());
  }
  std::u16string Pick(std::int32_t category, std::u16string_view replacement = u"") {
    // The output starts with other text, so a pick that failed to replace it would show.
    Text300 out(u"old");
    PickLead(templates_, random_, category, replacement, out);
    return std::u16string(out.View());
  }

  TempDataFolder dir_;
  LeadTemplates templates_;
  RandomTable random_;
};

TEST_F(LeadTemplatesTest, CategoryLinesIdsAndCandidateOrder) {
  // Lines before the first number belong to category 0. A number line sets the category for those
  // after it and takes no id, so ids run 1 to 5 over the texts alone, and category 3 can be
  // resumed after 15.
  Load("t1\n3\nt2\nt3\n15\nt4\n3\nt5\n");
  struct Expected {
    std::int32_t id, category;
    std::u16string_view text;
  } expected[] = {{1, 0, u"t1"}, {2, 3, u"t2"}, {3, 3, u"t3"}, {4, 15, u"t4"}, {5, 3, u"t5"}};
  ASSERT_EQ(templates_.inFileOrder.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(templates_.inFileOrder[i].id, expected[i].id);
    EXPECT_EQ(templates_.inFileOrder[i].category, expected[i].category);
    EXPECT_EQ(templates_.inFileOrder[i].text, expected[i].text);
  }
  // The candidates of a category run from its last template to its first.
  for (auto [draw, text] : {std::pair{0, u"t5"}, {1, u"t3"}, {2, u"t2"}}) {
    DrawsWillBe({draw});
    EXPECT_EQ(Pick(3), text);
  }
}

TEST_F(LeadTemplatesTest, ZeroIsATemplateAndNegativeNumbersSwitchCategory) {
  Load("0\n-2\nodd\n");
  ASSERT_EQ(templates_.inFileOrder.size(), 2u);
  EXPECT_EQ(templates_.inFileOrder[0].text, u"0");
  EXPECT_EQ(templates_.inFileOrder[0].category, 0);
  EXPECT_EQ(templates_.inFileOrder[1].category, -2);
}

TEST_F(LeadTemplatesTest, ExpansionDrawsOncePerPlaceholderInTextOrder) {
  Load("$ +\n1\n# and #\n2\n*\n");
  // The first draw chooses the template and the second fills the '+'. The '$' takes the
  // replacement text without a draw, so the cursor ends at 2.
  DrawsWillBe({0, 2});
  EXPECT_EQ(Pick(0, u"the Louvre"), u"the Louvre Sudan");
  EXPECT_EQ(random_.cursor, 2);
  // After the template's draw, each '#' takes its own: 0 gives 1989 and 11 gives 2000.
  DrawsWillBe({0, 0, 11});
  EXPECT_EQ(Pick(1), u"1989 and 2000");
  DrawsWillBe({0, 9});
  EXPECT_EQ(Pick(2), u"Taiwan");
}

TEST_F(LeadTemplatesTest, EmptyCategoryGivesEmptyTextWithoutDrawing) {
  Load("only starting\n");
  // The earlier text is cleared even though there is no candidate, and the cursor stays put, so
  // later draws are not shifted.
  EXPECT_EQ(Pick(15), u"");
  EXPECT_EQ(random_.cursor, 0);
}

TEST_F(LeadTemplatesTest, LongLinesSplitAndExpansionIsCut) {
  // A read takes at most 299 characters. The 298 letters fit with their line break; the 299 fill
  // the read alone, so their break becomes a template of its own and the file gives four instead
  // of three.
  Load(std::string(298, 'a') + "\n" + std::string(299, 'b') + "\n" + std::string(150, '$') + "\n");
  ASSERT_EQ(templates_.inFileOrder.size(), 4u);
  EXPECT_EQ(templates_.inFileOrder[0].text.Length(), 298u);
  EXPECT_EQ(templates_.inFileOrder[1].text.Length(), 299u);
  EXPECT_EQ(templates_.inFileOrder[2].text, u"");  // the line break left over
  EXPECT_EQ(templates_.inFileOrder[2].id, 3);
  // Draw 0 takes the last template, 150 '$' signs. With three letters for each it would be 450
  // characters long, and is cut to the 299 that fit.
  DrawsWillBe({0});
  EXPECT_EQ(Pick(0, u"xyz").size(), 299u);
}

TEST(Names, ReadsUpToSeventySixAndSplitsLongLines) {
  TempDataFolder dir;
  // The 45 letters become two names of 39 and 6, so "Name 0" lands at index 2 and the last of the
  // 76 places, index 75, holds "Name 73".
  std::string file = std::string(45, 'n') + "\n";
  for (int i = 0; i < 80; ++i) file += "Name " + std::to_string(i) + "\n";
  dir.Write("name.txt", file);
  NameList list;
  ASSERT_TRUE(LoadNames(list, dir.Folder()));
  EXPECT_EQ(list.count, 76);
  Text40 name(u"kept");
  ASSERT_TRUE(GetName(list, 0, name));
  EXPECT_EQ(name.Length(), 39u);
  ASSERT_TRUE(GetName(list, 1, name));
  EXPECT_EQ(name, std::u16string(6, u'n'));
  ASSERT_TRUE(GetName(list, 75, name));
  EXPECT_EQ(name, u"Name 73");
  // An index at the count is refused and the caller's text is left alone.
  EXPECT_FALSE(GetName(list, 76, name));
  EXPECT_EQ(name, u"Name 73");

  NameList missing;
  EXPECT_FALSE(LoadNames(missing, TempDataFolder().Folder()));
  EXPECT_EQ(missing.count, 0);
}

// Every reader of the data folder names its file and says why it could not be read.
TEST(DataFiles, ReadersNameTheFileAndTheReason) {
  TempDataFolder dir;
  RandomTable table;
  LeadTemplates templates;
  NameList names;
  Locations locations;
  // The function type gives the four loaders one signature, so that one loop can run them; the
  // lambda for the locations also fixes the country index, 5 for italy.dat.
  struct Case {
    std::u16string_view file;
    std::function<DataFileExpected<void>(const DataFolder&)> load;
  };
  const Case cases[] = {
      {u"rand.txt", [&](const DataFolder& d) { return LoadRandomTable(table, d); }},
      {u"zelvik.txt", [&](const DataFolder& d) { return LoadLeadTemplates(templates, d); }},
      {u"name.txt", [&](const DataFolder& d) { return LoadNames(names, d); }},
      {u"italy.dat", [&](const DataFolder& d) { return LoadLocations(locations, 5, d); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.file));
    DataFileExpected<void> missing = c.load(dir.Folder());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().file, c.file);
    EXPECT_TRUE(missing.error().error.Is(std::errc::no_such_file_or_directory));
    // A folder under the file's own name makes the path exist but not be readable as a file. It
    // must come after the missing-file check, which needs the name unused.
    std::filesystem::create_directory(dir.Dir() / Utf16ToUtf8(c.file));
    DataFileExpected<void> folder = c.load(dir.Folder());
    ASSERT_FALSE(folder);
    EXPECT_TRUE(folder.error().error.Is(std::errc::is_a_directory));
  }
  // A data folder whose paths are too long for the game is refused, not cut.
  const DataFolder deep(std::filesystem::path("/") / std::string(DataFolder::kMaxPathLength, 'd'));
  DataFileExpected<void> tooLong = LoadNames(names, deep);
  ASSERT_FALSE(tooLong);
  EXPECT_EQ(tooLong.error().error.kind, FileError::Kind::kBadPath);
}

TEST(Locations, ReadsSixRecordsOfSixLines) {
  TempDataFolder dir;
  std::string file;
  // A record is a name, x, y and three landmarks, one to a line. The "px" shows that text after a
  // number is ignored.
  for (int i = 0; i < 6; ++i) {
    file += "City " + std::to_string(i) + "\n" + std::to_string(10 * i) + "px\n" +
            std::to_string(20 * i) + "\nA" + std::to_string(i) + "\nB\nC\n";
  }
  dir.Write("france.dat", file);
  Locations locations;
  ASSERT_TRUE(LoadLocations(locations, 0, dir.Folder()));
  EXPECT_EQ(locations[5].name, u"City 5");
  EXPECT_EQ(locations[5].x, 50);
  EXPECT_EQ(locations[5].y, 100);
  EXPECT_EQ(locations[5].landmarks[0], u"A5");
  EXPECT_EQ(locations[5].landmarks[2], u"C");
}

TEST(Locations, BlankLineShiftsRecordsAndShortFilesKeepOldValues) {
  TempDataFolder dir;
  // The twelve lines make exactly two records once the blank one is counted, so location 2 is
  // never reached and keeps its name.
  dir.Write("belgium.dat", "One\n120 east\n5\nL0\nL1\nL2\n\nTwo\n7\n8\nM0\nM1\n");
  Locations locations;
  locations[2].name.Assign(u"previous");
  locations[1].landmarks[2].Assign(u"previous landmark");
  ASSERT_TRUE(LoadLocations(locations, 1, dir.Folder()));
  EXPECT_EQ(locations[0].x, 120);
  // The blank line is location 1's name, and every later line moves down by one.
  EXPECT_EQ(locations[1].name, u"");
  EXPECT_EQ(locations[1].x, 0);  // "Two"
  EXPECT_EQ(locations[1].y, 7);
  EXPECT_EQ(locations[1].landmarks[0], u"8");
  EXPECT_EQ(locations[1].landmarks[1], u"M0");
  EXPECT_EQ(locations[1].landmarks[2], u"M1");
  EXPECT_EQ(locations[2].name, u"previous");

  // No file was written for country 2, and the failed load leaves the locations just read in
  // place.
  EXPECT_FALSE(LoadLocations(locations, 2, dir.Folder()));
  EXPECT_EQ(locations[0].name, u"One");
}

TEST(Locations, MapPointsOffTheMapAreMovedToItsEdgeAndReported) {
  TempDataFolder dir;
  std::string file;
  const std::vector<std::pair<std::string, std::string>> points = {
      {"2147483647", "2147483000"},
      {"-2147483648", "-1"},
      {"240", "239"},
      {"0", "240"},
      {"239", "0"},
      {"99999999999", "17"},
  };
  for (const auto& [x, y] : points) file += "City\n" + x + "\n" + y + "\nA\nB\nC\n";
  dir.Write("italy.dat", file);
  dir.Write("uk.dat", "Sound\n10\n20\nA\nB\nC\n");
  Locations locations;
  ASSERT_TRUE(LoadLocations(locations, 5, dir.Folder()));
  // Coordinates are held to 0 to 239, each on its own: {0, 240} becomes {0, 239}. A number too
  // large for the integer range ends at the edge as well.
  const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
      {239, 239}, {0, 0}, {239, 239}, {0, 239}, {239, 0}, {239, 17}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(locations[i].x, expected[i].first) << i;
    EXPECT_EQ(locations[i].y, expected[i].second) << i;
  }
  const std::vector<std::string> problems = CheckLocationFiles(dir.Folder());
  ASSERT_EQ(problems.size(), 1u);  // only italy.dat; missing files are not its business
  // The 7 counts coordinates, not points: two in each of the first two points and one each in the
  // third, fourth and sixth.
  EXPECT_EQ(problems[0].rfind("italy.dat: 7 ", 0), 0u) << problems[0];
}

TEST(Locations, OverLongFieldsAreCut) {
  TempDataFolder dir;
  dir.Write("spain.dat", std::string(200, 'n') + "\n1\n2\n" + std::string(60, 'l') + "\nb\nc\n");
  Locations locations;
  ASSERT_TRUE(LoadLocations(locations, 2, dir.Folder()));
  // The rest of a long line is dropped here, not read as the next line as in the name and random
  // files; otherwise x, y and the landmarks would shift.
  EXPECT_EQ(locations[0].name.Length(), 119u);
  EXPECT_EQ(locations[0].landmarks[0].Length(), 39u);
}

// Day 1 is the mission's first day, and days before it count backwards: mission 3 starts on 11th
// January, so day 1 - 9 = -8 is the 2nd, and day 22 is 1st February. Only the numbers 1 and 2 have
// endings of their own; others take "th", as in "31th".
TEST(Calendar, DatesOfMissionDays) {
  struct Case {
    std::int32_t mission, day;
    std::u16string_view text;
  } cases[] = {
      {0, 1, u"8th September"},
      {3, 1, u"11th January"},
      {2, 3, u"3th May"},
      {8, 10, u"1st March"},
      {14, 15, u"28th February"},
      {18, 50, u"31th December"},
      {3, 1 - 9, u"2nd January"},
      {3, 22, u"1st February"},
      {0, 12, u"19th September"},
      // Past the end of the year the date rolls into January.
      {18, 51, u"1st January"},
      {18, 52, u"2nd January"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateText(c.mission, c.day).View(), c.text) << c.mission << " day " << c.day;
  }
  CalendarDate parts = DateParts(0, 1);
  EXPECT_EQ(parts.day, u"8th");
  EXPECT_EQ(parts.month, u"September");
}

TEST(Calendar, EveryMissionDayMatchesTheCivilCalendar) {
  using namespace std::chrono;
  static constexpr const char16_t* kMonths[] = {
      u"January", u"February", u"March",     u"April",   u"May",      u"June",
      u"July",    u"August",   u"September", u"October", u"November", u"December"};
  for (std::int32_t m = 0; m < kMissionCount; ++m) {
    // Day 0 of January is the day before the 1st, so offset plus day counts from 1 within the
    // year: 8th September, day 251, needs an offset of 250 for day 1.
    for (std::int32_t day = 1; day <= 41; ++day) {
      // 2001 is not a leap year, like the game's calendar.
      year_month_day date{sys_days{2001y / January / 0} + days{kMissions[m].startDayOffset + day}};
      auto d = static_cast<std::int32_t>(unsigned{date.day()});
      Text40 expected;
      expected.Format(d == 1   ? u"%dst %s"
                      : d == 2 ? u"%dnd %s"
                               : u"%dth %s",
                      {d, kMonths[unsigned{date.month()} - 1]});
      EXPECT_EQ(DateText(m, day), expected) << "mission " << m << " day " << day;
    }
  }
}

TEST(Missions, TableRowsThatTheScreensRelyOn) {
  EXPECT_EQ(kMissions[3].bitmap, u"m_9.bmp");
  EXPECT_EQ(kMissions[8].bitmap, u"m_4.bmp");
  EXPECT_EQ(kMissions[21].seed, 3480);
  // The searches check that line breaks and quotation marks inside the briefings come through as
  // written.
  EXPECT_NE(kMissions[10].briefing.find(u"knew.\r\n\r\n  Find"), std::u16string_view::npos);
  EXPECT_NE(kMissions[18].briefing.find(u"\"Neue Baader\""), std::u16string_view::npos);
  // A Text300 holds 299 characters, so a briefing below 300 fits uncut.
  for (const Mission& m : kMissions) EXPECT_LT(m.briefing.size(), 300u);
}

}  // namespace
}  // namespace morvane
