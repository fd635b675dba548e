#pragma once

#include <array>
#include <cstdint>

#include "game/data_folder.h"

namespace morvane {

// The only source of chance in the game: a fixed table of numbers read in order by a cursor.
struct RandomTable {
  static constexpr std::int32_t kSize = 7000;

  std::array<std::int32_t, kSize> entries{};
  // Index of the next entry to draw; kSize means the last entry was just drawn.
  std::int32_t cursor = 0;
};

// Reads rand.txt of the data folder into the table, one integer per line; reading stops once
// the table is full. Returns false, leaving the table unchanged, when the file cannot be read.
bool LoadRandomTable(RandomTable& table, const DataFolder& data);
// The same from an open file.
void ReadRandomTable(RandomTable& table, TextReader& reader);

// The first entry below zero, or -1. Every rule of the game draws indexes and chances that
// only make sense for a table of non-negative numbers, so the program refuses any other.
std::int32_t FirstNegativeEntry(const RandomTable& table);

// The next table value's remainder on division by n (truncated, so it carries the value's sign).
std::int32_t Draw(RandomTable& table, std::int32_t n);

void SetCursor(RandomTable& table, std::int32_t cursor);

}  // namespace morvane
