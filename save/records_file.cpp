/*
 * Turns the mission records into lines of text and back. Writing goes through RecordsText to an
 * atomic file write; reading goes through ReadPlainFile to ParseRecords, which takes the header
 * first and then hands each line to ReadRecordLine. Reading is strict: one line that does not fit
 * refuses the whole file rather than giving part of the records. The writer and the line reader
 * must therefore change together.
 */
#include "save/records_file.h"

#include <charconv>
#include <sstream>
#include <system_error>

#include "base/text_file.h"
#include "base/utf.h"
#include "platform/services/services.h"

namespace morvane {

namespace {

struct OutcomeWord {
  MissionOutcome outcome;
  std::string_view word;
};
// Used both ways, by WordOf for writing and OutcomeOf for reading. Each word has to stay free of
// spaces, since a line is split at them, and changing one makes files written with the old word
// unreadable.
constexpr OutcomeWord kOutcomeWords[] = {
    {MissionOutcome::kWon, "won"},
    {MissionOutcome::kLostToAttack, "attack"},
    {MissionOutcome::kLostByArrest, "wrong-arrest"},
};

std::string_view WordOf(MissionOutcome outcome) {
  for (const OutcomeWord& w : kOutcomeWords) {
    if (w.outcome == outcome) return w.word;
  }
  // An outcome without a row gives an empty word, and its line would have six words where
  // ReadRecordLine needs seven; a new outcome needs a row in the table.
  return {};
}

std::optional<MissionOutcome> OutcomeOf(std::string_view word) {
  for (const OutcomeWord& w : kOutcomeWords) {
    if (w.word == word) return w.outcome;
  }
  return std::nullopt;
}

// A whole word of decimal digits, without sign, that fits 32 bits.
std::optional<std::int32_t> NumberOf(std::string_view word) {
  std::int32_t value = 0;
  // std::from_chars takes a leading minus by itself, so signs are turned away first.
  if (word.empty() || word.front() == '-' || word.front() == '+') return std::nullopt;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Both tests are needed: "12x" converts without an error but ends before the word does, while a
  // number too large for 32 bits sets `ec`.
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// "mission N OUTCOME day D plays P" read into `records`; false when the line is anything else or
// names a mission that already has its line.
bool ReadRecordLine(std::string_view line, MissionRecords& records) {
  std::istringstream in{std::string(line)};
  std::string mission, number, outcome, day, dayNumber, plays, playCount, more;
  in >> mission >> number >> outcome >> day >> dayNumber >> plays >> playCount;
  // Exactly seven words: the stream fails when one is missing, and reading into `more` succeeds
  // when there is an eighth.
  if (!in || (in >> more) || mission != "mission" || day != "day" || plays != "plays") return false;
  const std::optional<std::int32_t> index = NumberOf(number);
  const std::optional<MissionOutcome> ending = OutcomeOf(outcome);
  const std::optional<std::int32_t> onDay = NumberOf(dayNumber);
  const std::optional<std::int32_t> count = NumberOf(playCount);
  // The order matters: the index is known to be present and in range before `records` is looked up
  // with it. Day 0 is accepted, 0 plays are not.
  if (!index || *index < 1 || *index > kMissionCount || !ending || !onDay || !count || *count < 1 ||
      records[*index - 1]) {
    return false;
  }
  records[*index - 1] = MissionRecord{.outcome = *ending, .day = *onDay, .plays = *count};
  return true;
}

}  // namespace

std::string RecordsText(const MissionRecords& records) {
  std::string text = std::string(kRecordsHeader) + "\n";
  // Missions count from 1 in the file and from 0 in `records`: records[2] is written as "mission
  // 3". Missions without a record get no line.
  for (std::size_t m = 0; m < records.size(); ++m) {
    if (!records[m]) continue;
    text += "mission " + std::to_string(m + 1) + " " + std::string(WordOf(records[m]->outcome)) +
            " day " + std::to_string(records[m]->day) + " plays " +
            std::to_string(records[m]->plays) + "\n";
  }
  return text;
}

FileExpected<MissionRecords> ParseRecords(std::string_view bytes) {
  if (bytes.size() > kLargestRecordsFile) {
    return Unexpected{FileError::Of(FileError::Kind::kTooLarge)};
  }
  TextReader reader = TextReader::FromBytes(bytes);
  MissionRecords records;
  std::int32_t number = 0;
  for (std::u16string line; reader.ReadLine(line, kLargestRecordsFile + 2);) {
    // The last line may come without its line break, so the break is removed only where there is
    // one.
    if (line.ends_with(u'\n')) line.pop_back();
    ++number;
    if (number == 1) {
      if (line != Utf8ToUtf16(kRecordsHeader)) {
        return Unexpected{FileError::Of(FileError::Kind::kForeign)};
      }
    } else if (!ReadRecordLine(Utf16ToUtf8(line), records)) {
      return Unexpected{FileError::Of(FileError::Kind::kMalformed, number)};
    }
  }
  // With no line read, the header test in the loop never ran; an empty file is foreign, not an
  // empty set of records.
  if (number == 0) return Unexpected{FileError::Of(FileError::Kind::kForeign)};
  return records;
}

FileExpected<MissionRecords> ReadRecordsFile(const std::filesystem::path& path) {
  FileExpected<std::string> bytes = ReadPlainFile(path, kLargestRecordsFile);
  // Nothing there (the folder holding it may not be one) is no record yet.
  if (!bytes && (bytes.error().Is(std::errc::no_such_file_or_directory) ||
                 bytes.error().Is(std::errc::not_a_directory))) {
    return MissionRecords{};
  }
  if (!bytes) return Unexpected{bytes.error()};
  return ParseRecords(*bytes);
}

FileExpected<void> WriteRecordsFile(const std::filesystem::path& path,
                                    const MissionRecords& records) {
  return services::WriteFileAtomically(path, RecordsText(records));
}

}  // namespace morvane
