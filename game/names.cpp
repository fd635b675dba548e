/*
 * Fills a fixed-size list with names from a text file, one per line read, and copies them out by
 * index.
 */
#include "game/names.h"

#include <string>

#include "base/text_file.h"

namespace morvane {

void ReadNames(NameList& list, TextReader& reader) {
  std::u16string line;
  while (list.count < NameList::kCapacity && ReadDataLine(reader, 40, line)) {
    list.names[list.count++].Assign(line);
  }
}

DataFileExpected<void> LoadNames(NameList& list, const DataFolder& data) {
  // ReadNames appends, so without this reset a second load would add to the first.
  list.count = 0;
  auto reader = OpenDataFile(data, u"name.txt");
  if (!reader) return Unexpected{reader.error()};
  ReadNames(list, *reader);
  return {};
}

bool GetName(const NameList& list, std::int32_t i, Text40& out) {
  if (i < 0 || i >= list.count) return false;
  out.Assign(list.names[i].View());
  return true;
}

}  // namespace morvane
