#pragma once

#include <array>
#include <cstdint>

#include "base/fixed_text.h"
#include "game/data_folder.h"

namespace morvane {

// The person names of name.txt, given to persons 0 to 75 in file order.
struct NameList {
  static constexpr std::int32_t kCapacity = 76;

  std::array<Text80, kCapacity> names;
  std::int32_t count = 0;
};

// Reads name.txt (at most 39 characters a read, 76 names). Answers why, with a count of 0, when
// the file cannot be read.
DataFileExpected<void> LoadNames(NameList& list, const DataFolder& data);
// Appends the names of an open file, up to the list's capacity.
void ReadNames(NameList& list, TextReader& reader);

// Copies name i into `out` and returns true when there is one; otherwise leaves `out` alone.
bool GetName(const NameList& list, std::int32_t i, Text40& out);

}  // namespace morvane
