/*
 * Takes missions through saving and loading and compares the results as text. The fixture builds a
 * mission in game_ and lets days pass; SavedMissionText then serves as a fingerprint of the state,
 * to be equal after a good load and unchanged after a refused one. Loads go into the same game_,
 * so several tests change it or play another mission first. Tests that alter or inspect single
 * lines find them by index, counted from 0, while the errors they expect count lines from 1.
 */
#include "save/saved_mission.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "base/utf.h"
#include "game/daily_routine.h"
#include "game/mission_generation.h"
#include "tests/game/model_fixture.h"
#include "tests/support/text_lines.h"

namespace morvane {
namespace {

// Answers every dialog with one path, or cancels.
class FakeChooser : public FileChooser {
 public:
  // The one answer is given again at each call, so the same chooser can serve a save and the load
  // after it. An empty answer stands for a cancelled dialog.
  explicit FakeChooser(std::optional<std::filesystem::path> answer) : answer_(std::move(answer)) {}
  void ChooseFileToSave(const FileFilter& filter, FileChosen chosen) override {
    EXPECT_EQ(filter.pattern, u"*.VQM");
    chosen(answer_);
  }
  void ChooseFileToOpen(const FileFilter& filter, FileChosen chosen) override {
    EXPECT_EQ(filter.label, u"VQM");
    chosen(answer_);
  }

 private:
  std::optional<std::filesystem::path> answer_;
};

// The outcome of a save or a load whose chooser answers at once.
bool SaveMission(const GameState& game, FileChooser& chooser) {
  // False until the callback says otherwise, so a callback that never runs counts as a failure.
  // The lambda keeps a reference to this local, which holds only while the chooser calls back
  // before the function returns.
  bool saved = false;
  // The qualified name picks the function under test, past the two-argument helper of the same
  // name here.
  morvane::SaveMission(game, chooser, [&saved](bool ok) { saved = ok; });
  return saved;
}
bool LoadMission(GameState& game, FileChooser& chooser) {
  bool loaded = false;
  morvane::LoadMission(game, chooser, [&loaded](bool ok) { loaded = ok; });
  return loaded;
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps CR and LF as stored, so comparisons with the saved text are byte for byte.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

using testing::Lines;

// Each line taken gets its line end back, so a smaller `count` gives a file cut cleanly after that
// many lines. A count beyond the end takes all the lines.
std::string Join(const std::vector<std::string>& lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

class SavedMissionTest : public testing::ModelTest {
 protected:
  // The name files have to be there before a mission is built: without name.txt even a sound save
  // fails to load.
  SavedMissionTest() {
    WriteNames();
    VariedDraws(7);
  }

  // Mission `index` started from the table's cursor and played for `days` days, with a few
  // agents put to work by the player.
  void Play(std::int32_t index, int days) {
    game_.missionIndex = index;
    // A failed assertion here leaves only Play; the calling test goes on.
    ASSERT_TRUE(GenerateMission(game_));
    game_.phase = GamePhase::kPlaying;
    AssignDiggers(game_.agents, P(30), 2);
    Redistribute(game_.agents, P(30), kBoth);
    // Stops early once DayStep returns true, so `days` is an upper limit. Play(5, 8) makes eight
    // steps from day 1 and ends on day 9.
    for (int d = 0; d < days && !DayStep(game_); ++d) {
    }
  }

  std::filesystem::path SavePath(std::string_view name) const { return dir_.Dir() / name; }

  // Writes `text` as a saved file and loads it; the game must be untouched when it is refused.
  LoadExpected LoadText(const std::string& text) {
    auto path = SavePath("case.VQM");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the load reads it. Each call overwrites the file of the call before.
    std::ofstream(path, std::ios::binary) << text;
    return LoadMissionFrom(game_, path);
  }
};

TEST_F(SavedMissionTest, RoundTripGivesBackEverythingAndTheSameFile) {
  Play(0, 12);
  // Sets one flag by hand, so the comparison below also covers an event marked as read.
  game_.log.events[0].read = 1;
  auto path = SavePath("round.VQM");
  FakeChooser chooser(path);
  ASSERT_TRUE(SaveMission(game_, chooser));
  std::string saved = ReadFile(path);
  EXPECT_EQ(saved, SavedMissionText(game_));

  // These are copies, since the load writes into game_ itself. The cell is kept as ids, which can
  // be compared whatever person objects the load leaves in place.
  std::vector<Event> events = game_.log.events;
  AgentPool agents = game_.agents;
  std::int32_t day = game_.day;
  std::array<std::int32_t, 4> cell = {game_.cell.planner->id, game_.cell.financier->id,
                                      game_.cell.supplier->id, game_.cell.attacker->id};

  // Changes the draws before loading, so that a match cannot come from the earlier draws simply
  // being repeated.
  VariedDraws(99);
  ASSERT_TRUE(LoadMission(game_, chooser));
  EXPECT_EQ(game_.day, day);
  EXPECT_EQ(game_.agents, agents);
  EXPECT_EQ((std::array{game_.cell.planner->id, game_.cell.financier->id, game_.cell.supplier->id,
                        game_.cell.attacker->id}),
            cell);
  ASSERT_EQ(game_.log.events.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& a = game_.log.events[i];
    const Event& b = events[i];
    EXPECT_TRUE(a.read == b.read && a.observed == b.observed && a.day == b.day &&
                a.kind == b.kind && a.actor == b.actor && a.other == b.other &&
                a.location == b.location && a.text == b.text)
        << "event " << i;
  }
  EXPECT_EQ(SavedMissionText(game_), saved);  // persons included, field by field
  EXPECT_EQ(game_.cell.attacker->role, Role::kAttacker);
}

TEST_F(SavedMissionTest, BriefingLineBreaksAreEscapedAndRestored) {
  Play(10, 0);
  std::string text = SavedMissionText(game_);
  // The text of an event has one line in the file, so a raw line break would shift every line
  // after it. CR is written as ^ and LF as ~, which makes an empty line between paragraphs ^~^~.
  EXPECT_NE(text.find("That's all he knew.^~^~  Find out"), std::string::npos);
  ASSERT_TRUE(LoadText(text));
  EXPECT_EQ(game_.log.events[0].text, kMissions[10].briefing);
}

TEST_F(SavedMissionTest, LoadTakesTheSavedMissionAndItsCountry) {
  Play(5, 8);
  ASSERT_EQ(game_.day, 9);
  std::string text = SavedMissionText(game_);
  // Leaves a different mission in game_, so index, country and day can only be right if the load
  // replaces them.
  Play(2, 1);
  ASSERT_TRUE(LoadText(text));
  EXPECT_EQ(game_.missionIndex, 5);
  EXPECT_EQ(game_.countryIndex, kMissions[5].country);
  EXPECT_EQ(game_.day, 9);
}

TEST_F(SavedMissionTest, HeaderIdsChooseEachRecordsLayout) {
  // A mission whose cell is persons 40 to 43.
  Play(0, 0);
  // Makes everyone an ordinary person first; otherwise members of the generated cell would keep
  // their longer records and shift the lines counted below.
  for (int i = 0; i < kPersonCount; ++i) Replace<Person>(i);
  MakeCell(40, 41, 42, 43);
  std::vector<std::string> custom = Lines(SavedMissionText(game_));
  EXPECT_EQ(custom[saved_layout::kFirstCellIdLine], "40");
  // The header, 40 ordinary records, then the planner's record and the financier's.
  const std::size_t planner = saved_layout::kHeaderLines + 40 * saved_layout::kOrdinaryLines;
  EXPECT_EQ(custom[planner], "3");  // its role line
  // The planner's record length leads to the financier's role line. With 8 header lines and 25 per
  // ordinary person the planner starts at index 8 + 40 * 25 = 1008, and 30 lines later the
  // financier starts at 1038.
  EXPECT_EQ(custom[planner + saved_layout::kCellMemberLines[0]], "0");
  ASSERT_TRUE(LoadText(Join(custom, custom.size())));
  EXPECT_EQ(game_.cell.planner->id, 40);
  // Checks two things at once: person 40 is now a Planner object, and the cell points at that very
  // object, not at a copy.
  EXPECT_EQ(dynamic_cast<Planner*>(&P(40)), game_.cell.planner);
}

// The file is written as its layout says: every record starts where the lengths before it
// end, each with the length its kind has, and the file ends after the last event.
TEST_F(SavedMissionTest, TheFileFollowsItsLayout) {
  Play(3, 6);
  ASSERT_FALSE(game_.log.events.empty());
  const std::vector<std::string> lines = Lines(SavedMissionText(game_));
  // Kept as text so that they compare directly with the id lines of the records.
  std::array<std::string, 4> cellIds;
  for (std::size_t i = 0; i < cellIds.size(); ++i) {
    cellIds[i] = lines[saved_layout::kFirstCellIdLine + i];
  }
  std::size_t at = saved_layout::kHeaderLines;
  for (int person = 0; person < kPersonCount; ++person) {
    // The id is the second line of a record, so both lines must exist before it is read.
    ASSERT_LT(at + 1, lines.size());
    ASSERT_EQ(lines[at + 1], std::to_string(person)) << "the id line of person " << person;
    const auto member = std::find(cellIds.begin(), cellIds.end(), std::to_string(person));
    // The position of the match among the four header ids also selects the record length. An id
    // that is not among them means an ordinary record.
    at += member == cellIds.end() ? saved_layout::kOrdinaryLines
                                  : saved_layout::kCellMemberLines[member - cellIds.begin()];
  }
  at += kAgentCount * saved_layout::kAgentLines;
  ASSERT_LT(at, lines.size());
  EXPECT_EQ(lines[at], std::to_string(game_.log.events.size()));
  at += saved_layout::kEventCountLines + game_.log.events.size() * saved_layout::kEventLines;
  // Equality, not just a lower bound: a line too many after the last event fails as well.
  EXPECT_EQ(at, lines.size());
}

TEST_F(SavedMissionTest, EmptyEventLogAndOddEscapes) {
  Play(0, 0);
  ClearEvents(game_.log);
  AppendEvent(game_.log, 3, true, kMemoText, u"a\nb\rc", -1, 0, 0);
  std::string text = SavedMissionText(game_);
  // The line ends on both sides show that the whole text stayed on one line. A lone LF became ~
  // and a lone CR became ^, so each is escaped by itself and not only as a pair.
  EXPECT_NE(text.find("\na~b^c\n"), std::string::npos);
  ASSERT_TRUE(LoadText(text));
  EXPECT_EQ(game_.log.events[0].text, u"a\nb\rc");

  ClearEvents(game_.log);
  // A count of zero with no event lines after it is a complete file.
  ASSERT_TRUE(LoadText(SavedMissionText(game_)));
  EXPECT_TRUE(game_.log.events.empty());
  // CR LF line ends are read too.
  std::string crlf;
  for (const std::string& line : Lines(SavedMissionText(game_))) crlf += line + "\r\n";
  EXPECT_TRUE(LoadText(crlf));
}

TEST_F(SavedMissionTest, CancelledOrMissingFilesChangeNothing) {
  Play(0, 3);
  std::string before = SavedMissionText(game_);
  FakeChooser cancel(std::nullopt);
  EXPECT_FALSE(SaveMission(game_, cancel));
  EXPECT_FALSE(LoadMission(game_, cancel));
  FakeChooser missing(SavePath("nowhere.VQM"));
  EXPECT_FALSE(LoadMission(game_, missing));
  // The parent folder does not exist, so the path is chosen normally and the failure comes from
  // the write.
  FakeChooser badFolder(dir_.Dir() / "no-folder" / "x.VQM");
  EXPECT_FALSE(SaveMission(game_, badFolder));
  EXPECT_EQ(SavedMissionText(game_), before);
}

TEST_F(SavedMissionTest, SavingOverAFileReplacesItWhole) {
  Play(0, 2);
  auto path = SavePath("over.VQM");
  std::ofstream(path) << "old contents";
  ASSERT_TRUE(SaveMissionTo(game_, path));
  EXPECT_EQ(ReadFile(path), SavedMissionText(game_));
  // A save that cannot be written leaves the old file as it was.
  std::filesystem::permissions(
      dir_.Dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The old file is still writable, but without write permission on the folder nothing can be
  // created beside it or renamed over it. The expected error therefore also shows that a save does
  // not write into the old file directly.
  FileExpected<void> written = SaveMissionTo(game_, path);
  // Restored before any assertion can leave the test, so the folder can still be emptied and
  // removed.
  std::filesystem::permissions(dir_.Dir(), std::filesystem::perms::owner_all);
  if (getuid() != 0) {  // root writes anywhere
    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().Is(std::errc::permission_denied));
  }
  // Holds whether or not the second save succeeded, because game_ has not changed since the first.
  EXPECT_EQ(ReadFile(path), SavedMissionText(game_));
}

TEST_F(SavedMissionTest, MalformedFilesAreRefusedAndChangeNothing) {
  Play(0, 6);
  const std::string good = SavedMissionText(game_);
  const std::vector<std::string> lines = Lines(good);
  // Gives the good file with one line exchanged; `line` counts from 0.
  auto replaced = [&](std::size_t line, std::string value) {
    std::vector<std::string> copy = lines;
    copy[line] = std::move(value);
    return Join(copy, copy.size());
  };
  const std::size_t persons = 8;
  // Of the 76 persons 72 are ordinary, the financier and the supplier take 29 lines each, and the
  // planner and the attacker 30 each. That puts the agents at 8 + 1800 + 58 + 60 = 1926, the event
  // count at 1958 and the first event at 1959. The lengths are written out here, so a change of
  // the layout must be made here too.
  const std::size_t agents = persons + 72 * 25 + 2 * 29 + 2 * 30;
  const std::size_t count = agents + 32;
  const std::size_t firstEvent = count + 1;
  // The planner's record: after the records before it, 25, 29 or 30 lines by kind.
  std::size_t plannerRecord = persons;
  for (std::int32_t i = 0; i < game_.cell.planner->id; ++i) {
    const Person* p = &P(i);
    plannerRecord += p == game_.cell.financier || p == game_.cell.supplier ? 29
                     : p == game_.cell.attacker                            ? 30
                                                                           : 25;
  }
  // Confirms the computed position by the planner's role, since the day counter cases below count
  // from it.
  ASSERT_EQ(lines[plannerRecord], "3");

  // Each refusal says why: where the file stops being a saved mission, counted from line 1.
  struct Case {
    std::string name;
    std::string text;
    FileError why;
  };
  const FileError foreign = FileError::Of(FileError::Kind::kForeign);
  auto Malformed = [](std::size_t index) {
    return FileError::Of(FileError::Kind::kMalformed, static_cast<std::int32_t>(index + 1));
  };
  // Takes a number of lines, not an index, so nothing is added: the error names the last line that
  // is there.
  auto CutShort = [](std::size_t lineCount) {
    return FileError::Of(FileError::Kind::kCutShort, static_cast<std::int32_t>(lineCount));
  };
  std::vector<Case> cases = {
      {"empty", "", foreign},
      {"wrong header", replaced(0, "12346"), foreign},
      {"header with a tail", replaced(0, "12345x"), foreign},
      {"planner id out of range", replaced(1, "76"), Malformed(1)},
      {"negative id", replaced(2, "-1"), Malformed(2)},
      {"repeated id", replaced(3, lines[1]), Malformed(3)},
      {"mission out of range", replaced(6, "22"), Malformed(6)},
      {"person id not its index", replaced(persons + 1, "5"), Malformed(persons + 1)},
      {"location out of range", replaced(persons + 19, "6"), Malformed(persons + 19)},
      {"activity mode out of range", replaced(persons + 21, "3"), Malformed(persons + 21)},
      {"over-long name", replaced(persons + 2, std::string(40, 'n')), Malformed(persons + 2)},
      {"agent state out of range", replaced(agents + 1, "4"), Malformed(agents + 1)},
      {"agent person out of range", replaced(agents, "76"), Malformed(agents)},
      {"event count too large", replaced(count, "2001"), Malformed(count)},
      {"event count negative", replaced(count, "-1"), Malformed(count)},
      {"event count beyond the events",
       replaced(count, std::to_string(game_.log.events.size() + 1)), CutShort(lines.size())},
      {"event kind out of range", replaced(firstEvent + 3, "9"), Malformed(firstEvent + 3)},
      {"event actor out of range", replaced(firstEvent + 4, "-2"), Malformed(firstEvent + 4)},
      {"event other person out of range", replaced(firstEvent + 5, "76"),
       Malformed(firstEvent + 5)},
      {"event location out of range", replaced(firstEvent + 6, "6"), Malformed(firstEvent + 6)},
      {"over-long event text", replaced(firstEvent + 7, std::string(300, 't')),
       Malformed(firstEvent + 7)},
      {"binary garbage", std::string("12345\n\xff\xfe\x00\x01garbage\n", 18), CutShort(2)},
      // Numbers past what play can give: the next day would overflow or a rule misfire.
      {"day at the integer limit", replaced(5, "2147483647"), Malformed(5)},
      {"day after the last", replaced(5, std::to_string(kLastDay + 1)), Malformed(5)},
      {"day 0", replaced(5, "0"), Malformed(5)},
      {"country out of range", replaced(7, "6"), Malformed(7)},
      {"role out of range", replaced(persons, "5"), Malformed(persons)},
      {"negative role", replaced(persons, "-1"), Malformed(persons)},
      {"chance above certain", replaced(persons + 22, "101"), Malformed(persons + 22)},
      {"negative chance", replaced(persons + 24, "-1"), Malformed(persons + 24)},
      {"day counter at the integer limit", replaced(plannerRecord + 26, "2147483647"),
       Malformed(plannerRecord + 26)},
      {"negative day counter", replaced(plannerRecord + 26, "-1"), Malformed(plannerRecord + 26)},
      {"event day at the integer limit", replaced(firstEvent + 2, "2147483647"),
       Malformed(firstEvent + 2)},
      {"event day 0", replaced(firstEvent + 2, "0"), Malformed(firstEvent + 2)},
  };
  for (std::size_t cut = 1; cut < lines.size(); cut += 37) {
    cases.push_back({"cut after line " + std::to_string(cut), Join(lines, cut), CutShort(cut)});
  }
  cases.push_back({"cut inside the last line",
                   good.substr(0, good.size() - 1 - lines.back().size()),
                   CutShort(lines.size() - 1)});

  for (const auto& [name, text, why] : cases) {
    // Compared on its own besides the saved text: a refused load must not use up random draws
    // either.
    std::int32_t cursor = game_.random.cursor;
    const LoadExpected load = LoadText(text);
    ASSERT_FALSE(load) << name;
    // The error holds one of two types, and get_if gives null for the other, so a refusal of the
    // wrong sort fails with the name of its case.
    const FileError* error = std::get_if<FileError>(&load.error());
    ASSERT_TRUE(error) << name;
    EXPECT_EQ(error->kind, why.kind) << name;
    EXPECT_EQ(error->line, why.line) << name;
    EXPECT_EQ(SavedMissionText(game_), good) << name;
    EXPECT_EQ(game_.random.cursor, cursor) << name;
  }
  // The unaltered file still loads after all the refusals, so each refusal came from the change
  // made in its case.
  EXPECT_TRUE(LoadText(good));

  // A sound file whose mission cannot be built says why, and changes nothing either.
  std::filesystem::remove(dir_.Dir() / "name.txt");
  const LoadExpected unnamed = LoadText(good);
  ASSERT_FALSE(unnamed);
  // The text is the one that has just loaded, so the error must be of the other type, carrying the
  // name of the file and the system's reason.
  const MissionError* mission = std::get_if<MissionError>(&unnamed.error());
  ASSERT_TRUE(mission);
  EXPECT_EQ(mission->names.file, u"name.txt");
  EXPECT_TRUE(mission->names.error.Is(std::errc::no_such_file_or_directory));
  EXPECT_EQ(SavedMissionText(game_), good);
}

TEST_F(SavedMissionTest, FlagsReadAnyNumberButZeroAsSet) {
  Play(0, 0);
  std::vector<std::string> lines = Lines(SavedMissionText(game_));
  // Person 0's first trait value, after its role, id and texts.
  lines[saved_layout::kHeaderLines + 2 + saved_layout::kPersonTextLines] = "7";
  ASSERT_TRUE(LoadText(Join(lines, lines.size())));
  // The 7 is stored as 1, not kept, so a later save would write 1.
  EXPECT_EQ(P(0).traits[0].value, 1);
}

TEST_F(SavedMissionTest, FilesLargerThanTheGameCanWriteAreRefused) {
  // The largest file the game writes: full person texts and a full log of full event texts,
  // all in characters that take three bytes, loads.
  Play(0, 0);
  // This character is one UTF-16 unit but three bytes in UTF-8. Text limits count units, so full
  // texts of it need three times the bytes of plain letters.
  const std::u16string wide(Text300::kMaxLength, u'\u20ac');
  for (const auto& person : game_.persons) {
    person->SetName(wide);
    person->SetPortrait(wide);
    person->SetMapIcon(wide);
  }
  while (game_.log.events.size() < EventLog::kCapacity) {
    AppendEvent(game_, true, kMemoText, wide, -1, 0, 0);
  }
  const std::string largest = SavedMissionText(game_);
  EXPECT_LE(largest.size(), kLargestSavedFile);
  // Keeps the limit close to real need: it must stay below 1.25 times the largest save.
  EXPECT_GT(largest.size(), kLargestSavedFile * 8 / 10);
  EXPECT_TRUE(LoadText(largest));

  // A valid saved file with more after it than any save can hold is refused before it is read, from
  // a file and from memory alike.
  Play(0, 2);
  const std::string good = SavedMissionText(game_);
  // Comes to exactly one byte over the limit, the smallest size that must be refused.
  const std::string padded = good + std::string(kLargestSavedFile - good.size() + 1, 'x');
  // Text after the last event is accepted as long as the whole file keeps within the limit.
  EXPECT_TRUE(LoadText(good + "trailing\n"));
  EXPECT_FALSE(LoadText(padded));
  EXPECT_FALSE(LoadMissionText(game_, padded));
  EXPECT_EQ(SavedMissionText(game_), good);

  // Of a file far larger than any save, no more is read than tells it apart; the largest save
  // with CR LF line ends and a byte-order mark still loads.
  const std::filesystem::path huge = SavePath("huge.VQM");
  std::ofstream(huge, std::ios::binary) << good;
  // Stretches the file to 60 MiB; the added part reads as zero bytes.
  std::filesystem::resize_file(huge, 60u << 20);
  FileExpected<std::string> bytes = ReadSavedFileBytes(huge);
  ASSERT_TRUE(bytes) << bytes.error().code.message();
  // Reading by itself succeeds and stops one byte past the limit. That extra byte is enough for
  // the load below to tell that the file is too large.
  EXPECT_EQ(bytes->size(), kLargestSavedFile + 1);
  const LoadExpected load = LoadMissionFrom(game_, huge);
  ASSERT_FALSE(load);
  EXPECT_EQ(std::get<FileError>(load.error()).kind, FileError::Kind::kTooLarge);
  std::string crlf = "\xEF\xBB\xBF";
  for (char c : largest) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // The mark adds three bytes and each line one more, so the limit must leave room for them above
  // the largest save.
  EXPECT_LE(crlf.size(), kLargestSavedFile);
  EXPECT_TRUE(LoadText(crlf));
  EXPECT_EQ(SavedMissionText(game_), largest);
}

}  // namespace
}  // namespace morvane
