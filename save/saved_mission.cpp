#include "save/saved_mission.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>
#include <set>
#include <system_error>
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

class SavedFileReader : public RecordReader {
 public:
  explicit SavedFileReader(TextReader& reader) : reader_(reader) {}
  std::optional<std::int32_t> ReadInt() override { return ReadSavedInt(reader_); }
  std::optional<std::u16string> ReadText() override {
    std::u16string line;
    if (!ReadSavedLine(reader_, line)) return std::nullopt;
    return line;
  }

 private:
  TextReader& reader_;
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

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

std::unique_ptr<Person> MakeKindFor(std::int32_t id, const std::array<std::int32_t, 4>& cellIds) {
  if (id == cellIds[0]) return std::make_unique<Planner>();
  if (id == cellIds[1]) return std::make_unique<Financier>();
  if (id == cellIds[2]) return std::make_unique<Supplier>();
  if (id == cellIds[3]) return std::make_unique<Attacker>();
  return std::make_unique<Person>();
}

bool ReadEvent(SavedFileReader& in, Event& event) {
  std::array<std::int32_t, 7> v{};
  for (std::int32_t& value : v) {
    auto read = in.ReadInt();
    if (!read) return false;
    value = *read;
  }
  auto text = in.ReadText();
  if (!text || text->size() > Text300::kMaxLength) return false;
  if (!InRange(v[2], 1, kLastDay) || !InRange(v[3], 0, kEventKindCount - 1) ||
      !InRange(v[4], -1, kPersonCount - 1) || !InRange(v[5], 0, kPersonCount - 1) ||
      !InRange(v[6], 0, kLocationCount - 1)) {
    return false;
  }
  event = {v[0] != 0, v[1] != 0, v[2], static_cast<EventKind>(v[3]),
           v[4],      v[5],      v[6], Text300(*text)};
  return true;
}

// Reads everything after the header line; nothing when any line is missing or out of range.
std::optional<SavedMission> ReadSavedMission(TextReader& reader) {
  SavedFileReader in(reader);
  SavedMission saved;
  std::array<std::int32_t*, 7> header = {&saved.cellIds[0], &saved.cellIds[1], &saved.cellIds[2],
                                         &saved.cellIds[3], &saved.day,        &saved.mission,
                                         &saved.country};
  for (std::int32_t* value : header) {
    auto read = in.ReadInt();
    if (!read) return std::nullopt;
    *value = *read;
  }
  std::set<std::int32_t> distinct(saved.cellIds.begin(), saved.cellIds.end());
  if (distinct.size() != 4 || *distinct.begin() < 0 || *distinct.rbegin() >= kPersonCount ||
      !InRange(saved.day, 1, kLastDay) || !InRange(saved.mission, 0, kMissionCount - 1) ||
      !InRange(saved.country, 0, kCountryCount - 1)) {
    return std::nullopt;
  }

  for (std::int32_t i = 0; i < kPersonCount; ++i) {
    saved.persons[i] = MakeKindFor(i, saved.cellIds);
    if (!saved.persons[i]->LoadRecord(in) || saved.persons[i]->id != i) return std::nullopt;
  }
  for (Agent& agent : saved.agents) {
    auto person = in.ReadInt();
    auto state = in.ReadInt();
    if (!person || !state || !InRange(*person, 0, kPersonCount - 1) ||
        !InRange(*state, kFree, kDigger)) {
      return std::nullopt;
    }
    agent = {*person, static_cast<AgentState>(*state)};
  }
  auto count = in.ReadInt();
  if (!count || !InRange(*count, 0, static_cast<std::int32_t>(EventLog::kCapacity))) {
    return std::nullopt;
  }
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

std::optional<std::int32_t> ReadSavedInt(TextReader& reader) {
  std::u16string line;
  if (!ReadSavedLine(reader, line)) return std::nullopt;
  return ParseLeadingInt(line);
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

bool SaveMissionTo(const GameState& game, const std::filesystem::path& path) {
  return services::WriteFileAtomically(path, SavedMissionText(game));
}

void SaveMission(const GameState& game, FileChooser& chooser, MissionFileDone done) {
  chooser.ChooseFileToSave(kSavedMissionFilter, [&game, done = std::move(done)](
                                                    std::optional<std::filesystem::path> path) {
    done(path && SaveMissionTo(game, *path));
  });
}

namespace {

bool LoadMissionFromReader(GameState& game, TextReader& reader) {
  std::u16string header;
  if (!ReadSavedLine(reader, header) || header != kSavedMissionHeader) return false;
  auto saved = ReadSavedMission(reader);
  if (!saved) return false;

  // The mission is rebuilt twice, for the index in hand and then for the saved one, exactly as
  // loading always has; this is where the random cursor is left after a load.
  if (!GenerateMission(game)) return false;
  game.missionIndex = saved->mission;
  game.countryIndex = saved->country;
  if (!GenerateMission(game)) return false;
  game.day = saved->day;
  game.persons = std::move(saved->persons);
  const auto& ids = saved->cellIds;
  game.cell = CellAt(game.persons, ids[0], ids[1], ids[2], ids[3]);
  game.agents = saved->agents;
  game.log.events = std::move(saved->events);
  return true;
}

}  // namespace

std::optional<std::string> ReadSavedFileBytes(const std::filesystem::path& path,
                                              std::error_code& error) {
  error.clear();
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) return std::nullopt;
  if (std::filesystem::is_directory(status)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return std::nullopt;
  }
  // Only a plain file: a pipe or a device could keep the game waiting or never end.
  if (!std::filesystem::is_regular_file(status)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  // One byte more than a saved mission can hold, so that a larger file (or one that grew since
  // it was measured) shows as larger.
  std::string bytes(static_cast<std::size_t>(std::min(size, kLargestSavedFile) + 1), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) {
    error = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

bool LoadMissionFrom(GameState& game, const std::filesystem::path& path) {
  std::error_code error;
  std::optional<std::string> bytes = ReadSavedFileBytes(path, error);
  return bytes && LoadMissionText(game, *bytes);
}

bool LoadMissionText(GameState& game, std::string_view bytes) {
  if (bytes.size() > kLargestSavedFile) return false;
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
