// Feeds arbitrary bytes to the mission records' reader. An accepted file must write back to a
// text that reads to the same records, and merging it with itself must change nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "save/records_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FileExpected<MissionRecords> read = ParseRecords(bytes);
  if (!read) return 0;
  FileExpected<MissionRecords> again = ParseRecords(RecordsText(*read));
  if (!again || *again != *read) std::abort();
  if (MergeRecords(*read, *read) != *read) std::abort();
  return 0;
}
