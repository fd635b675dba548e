#include "save/saved_mission.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include "base/int_parse.h"
#include "base/utf.h"
#include "game/mission_generation.h"
#include "platform/services/services.h"

namespace morvane {

namespace {

// Line breaks inside texts are written as these, so that every value stays on one line.
constexpr char16_t kEscapedLineFeed = u'~';
constexpr char16_t kEscapedCarriageReturn = u'^';

class SavedFileWriter : public RecordWriter {
 public:
  void WriteInt(std::int32_t value) override {
    text_ += FormatText(u"%d", {value});
    text_ += u'\n';
  }
  // Every text is escaped: event texts carry line breaks, and a person's text that came from a
  // loaded file may too, which unescaped would break the file's layout.
  void WriteText(std::u16string_view text) override {
    for (char16_t c : text) {
      text_ += c == u'\n' ? kEscapedLineFeed : c == u'\r' ? kEscapedCarriageReturn : c;
    }
    text_ += u'\n';
  }
  const std::u16string& Text() const { return text_; }

 private:
  std::u16string text_;
};

// Reads the records after the header line and counts the lines, so that a file that is no
// saved mission can be told by where it stops being one.
class SavedFileReader : public RecordReader {
 public:
  explicit SavedFileReader(TextReader& reader) : reader_(reader) {}
  std::optional<std::int32_t> ReadInt() override {
    auto line = ReadText();
    if (!line) return std::nullopt;
    return ParseLeadingInt(*line);
  }
  std::optional<std::u16string> ReadText() override {
    std::u16string line;
    if (!ReadSavedLine(reader_, line)) {
      ranOut_ = true;
      return std::nullopt;
    }
    ++line_;
    return line;
  }
  // How many lines were read.
  std::int32_t Line() const { return line_; }
  // Marks an earlier line as the one that is wrong.
  void Refuse(std::int32_t line) { refused_ = line; }
  // Why the file read so far is no saved mission: it ran out, or a line is wrong (the last one
  // read, unless another was refused).
  FileError Failure() const {
    if (ranOut_) return FileError::Of(FileError::Kind::kCutShort, line_);
    return FileError::Of(FileError::Kind::kMalformed, refused_.value_or(line_));
  }

 private:
  TextReader& reader_;
  std::int32_t line_ = 0;
  bool ranOut_ = false;
  std::optional<std::int32_t> refused_;
};

// A saved mission read whole and checked, before anything in hand is touched.
struct SavedMission {
  std::array<std::int32_t, 4> cellIds{};  // planner, financier, supplier, attacker
  std::int32_t day = 0;
  std::int32_t mission = 0;
  std::int32_t country = 0;
  PersonTable persons;
  AgentPool agents{};
  std::vector<Event> events;
};

// The next number, when it lies from `low` to `high`.
std::optional<std::int32_t> ReadInRange(SavedFileReader& in, std::int32_t low, std::int32_t high) {
  auto value = in.ReadInt();
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

std::unique_ptr<Person> MakeKindFor(std::int32_t id, const std::array<std::int32_t, 4>& cellIds) {
  if (id == cellIds[0]) return std::make_unique<Planner>();
  if (id == cellIds[1]) return std::make_unique<Financier>();
  if (id == cellIds[2]) return std::make_unique<Supplier>();
  if (id == cellIds[3]) return std::make_unique<Attacker>();
  return std::make_unique<Person>();
}

// An event's numbers in file order: read, observed, day, kind, actor, other, location.
constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::max();
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 7> kEventRanges = {{
    {-kAny - 1, kAny},
    {-kAny - 1, kAny},
    {1, kLastDay},
    {0, kEventKindCount - 1},
    {-1, kPersonCount - 1},
    {0, kPersonCount - 1},
    {0, kLocationCount - 1},
}};

bool ReadEvent(SavedFileReader& in, Event& event) {
  std::array<std::int32_t, 7> v{};
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto read = ReadInRange(in, kEventRanges[i].first, kEventRanges[i].second);
    if (!read) return false;
    v[i] = *read;
  }
  auto text = in.ReadText();
  if (!text || text->size() > Text300::kMaxLength) return false;
  event = {v[0] != 0, v[1] != 0, v[2], static_cast<EventKind>(v[3]),
           v[4],      v[5],      v[6], Text300(*text)};
  return true;
}

// Reads everything after the header line, each value checked as it is read; nothing when a
// line is missing or out of range, and `in` then tells which.
std::optional<SavedMission> ReadSavedMission(SavedFileReader& in) {
  SavedMission saved;
  for (auto id = saved.cellIds.begin(); id != saved.cellIds.end(); ++id) {
    auto read = ReadInRange(in, 0, kPersonCount - 1);
    if (!read || std::find(saved.cellIds.begin(), id, *read) != id) return std::nullopt;
    *id = *read;
  }
  const std::array<std::tuple<std::int32_t*, std::int32_t, std::int32_t>, 3> calendar = {{
      {&saved.day, 1, kLastDay},
      {&saved.mission, 0, kMissionCount - 1},
      {&saved.country, 0, kCountryCount - 1},
  }};
  for (const auto& [value, low, high] : calendar) {
    auto read = ReadInRange(in, low, high);
    if (!read) return std::nullopt;
    *value = *read;
  }

  for (std::int32_t i = 0; i < kPersonCount; ++i) {
    const std::int32_t idLine = in.Line() + 2;  // a record begins with the role, then the id
    saved.persons[i] = MakeKindFor(i, saved.cellIds);
    if (!saved.persons[i]->LoadRecord(in)) return std::nullopt;
    if (saved.persons[i]->id != i) {
      in.Refuse(idLine);
      return std::nullopt;
    }
  }
  for (Agent& agent : saved.agents) {
    auto person = ReadInRange(in, 0, kPersonCount - 1);
    auto state = person ? ReadInRange(in, kFree, kDigger) : std::nullopt;
    if (!state) return std::nullopt;
    agent = {*person, static_cast<AgentState>(*state)};
  }
  auto count = ReadInRange(in, 0, static_cast<std::int32_t>(EventLog::kCapacity));
  if (!count) return std::nullopt;
  saved.events.resize(*count);
  for (Event& event : saved.events) {
    if (!ReadEvent(in, event)) return std::nullopt;
  }
  return saved;
}

}  // namespace

bool ReadSavedLine(TextReader& reader, std::u16string& out) {
  std::u16string line;
  if (!reader.ReadLine(line, std::numeric_limits<std::size_t>::max())) return false;
  out.clear();
  for (char16_t c : line) {
    if (c == u'\n' || c == u'\r') break;
    out += c == kEscapedLineFeed ? u'\n' : c == kEscapedCarriageReturn ? u'\r' : c;
  }
  return true;
}

std::string SavedMissionText(const GameState& game) {
  SavedFileWriter out;
  out.WriteText(kSavedMissionHeader);
  for (const Person* member : std::initializer_list<const Person*>{
           game.cell.planner, game.cell.financier, game.cell.supplier, game.cell.attacker}) {
    out.WriteInt(member->id);
  }
  out.WriteInt(game.day);
  out.WriteInt(game.missionIndex);
  out.WriteInt(game.countryIndex);
  for (const auto& person : game.persons) person->SaveRecord(out);
  for (const Agent& agent : game.agents) {
    out.WriteInt(agent.person);
    out.WriteInt(agent.state);
  }
  out.WriteInt(static_cast<std::int32_t>(game.log.events.size()));
  for (const Event& event : game.log.events) {
    for (std::int32_t value :
         {std::int32_t{event.read}, std::int32_t{event.observed}, event.day,
          std::int32_t{event.kind}, event.actor, event.other, event.location}) {
      out.WriteInt(value);
    }
    out.WriteText(event.text);
  }
  return Utf16ToUtf8(out.Text());
}

FileExpected<void> SaveMissionTo(const GameState& game, const std::filesystem::path& path) {
  return services::WriteFileAtomically(path, SavedMissionText(game));
}

void SaveMission(const GameState& game, FileChooser& chooser, MissionFileDone done) {
  chooser.ChooseFileToSave(kSavedMissionFilter, [&game, done = std::move(done)](
                                                    std::optional<std::filesystem::path> path) {
    done(path && SaveMissionTo(game, *path));
  });
}

namespace {

LoadExpected LoadMissionFromReader(GameState& game, TextReader& reader) {
  std::u16string header;
  if (!ReadSavedLine(reader, header) || header != kSavedMissionHeader) {
    return Unexpected{LoadError{FileError::Of(FileError::Kind::kForeign)}};
  }
  SavedFileReader in(reader);
  auto saved = ReadSavedMission(in);
  if (!saved) {
    FileError failure = in.Failure();
    ++failure.line;  // counted from the header line
    return Unexpected{LoadError{failure}};
  }

  // The mission is rebuilt twice, for the index in hand and then for the saved one, exactly as
  // loading always has; this is where the random cursor is left after a load.
  for (bool again : {false, true}) {
    if (again) {
      game.missionIndex = saved->mission;
      game.countryIndex = saved->country;
    }
    if (MissionExpected built = GenerateMission(game); !built) {
      return Unexpected{LoadError{built.error()}};
    }
  }
  game.day = saved->day;
  game.persons = std::move(saved->persons);
  const auto& ids = saved->cellIds;
  game.cell = CellAt(game.persons, ids[0], ids[1], ids[2], ids[3]);
  game.agents = saved->agents;
  game.log.events = std::move(saved->events);
  return {};
}

}  // namespace

FileExpected<std::string> ReadSavedFileBytes(const std::filesystem::path& path) {
  return ReadPlainFile(path, kLargestSavedFile);
}

LoadExpected LoadMissionFrom(GameState& game, const std::filesystem::path& path) {
  FileExpected<std::string> bytes = ReadSavedFileBytes(path);
  if (!bytes) return Unexpected{LoadError{bytes.error()}};
  return LoadMissionText(game, *bytes);
}

LoadExpected LoadMissionText(GameState& game, std::string_view bytes) {
  if (bytes.size() > kLargestSavedFile) {
    // Told by its first line whether it is a saved mission at all; never decoded whole.
    TextReader start = TextReader::FromBytes(bytes.substr(0, 64));
    std::u16string header;
    const bool foreign = !ReadSavedLine(start, header) || header != kSavedMissionHeader;
    return Unexpected{
        LoadError{FileError::Of(foreign ? FileError::Kind::kForeign : FileError::Kind::kTooLarge)}};
  }
  TextReader reader = TextReader::FromBytes(bytes);
  return LoadMissionFromReader(game, reader);
}

void LoadMission(GameState& game, FileChooser& chooser, MissionFileDone done) {
  chooser.ChooseFileToOpen(kSavedMissionFilter, [&game, done = std::move(done)](
                                                    std::optional<std::filesystem::path> path) {
    done(path && LoadMissionFrom(game, *path));
  });
}

}  // namespace morvane
