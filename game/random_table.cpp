/*
 * Fills the table of numbers behind the game's draws from a text file and offers two ways to
 * examine what it holds. Reading replaces entries from the front and leaves the cursor alone, so a
 * short file keeps the old tail.
 */
#include "game/random_table.h"

#include <set>
#include <string>

#include "base/int_parse.h"
#include "base/text_file.h"

namespace morvane {

void ReadRandomTable(RandomTable& table, TextReader& reader) {
  std::u16string line;
  std::int32_t next = 0;
  while (next < RandomTable::kSize && ReadDataLine(reader, 40, line)) {
    table.entries[next++] = ParseLeadingInt(line);
  }
}

DataFileExpected<void> LoadRandomTable(RandomTable& table, const DataFolder& data) {
  auto reader = OpenDataFile(data, u"rand.txt");
  if (!reader) return Unexpected{reader.error()};
  ReadRandomTable(table, *reader);
  return {};
}

std::int32_t FirstNegativeEntry(const RandomTable& table) {
  for (std::int32_t i = 0; i < RandomTable::kSize; ++i) {
    if (table.entries[i] < 0) return i;
  }
  return -1;
}

std::int32_t DistinctDraws(const RandomTable& table, std::int32_t n) {
  if (n <= 0) return 1;  // such a draw always gives 0
  std::set<std::int32_t> seen;
  for (std::int32_t value : table.entries) {
    // Different entries can share a remainder: with n = 3, the entries 4, 7 and -1 add only the
    // value 1.
    if (value >= 0) seen.insert(value % n);
  }
  return static_cast<std::int32_t>(seen.size());
}

void SetCursor(RandomTable& table, std::int32_t cursor) {
  table.cursor = cursor;
}

}  // namespace morvane
