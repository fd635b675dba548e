#pragma once

#include <array>
#include <cstdint>
#include <optional>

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
// the table is full. Answers why, leaving the table unchanged, when the file cannot be read.
DataFileExpected<void> LoadRandomTable(RandomTable& table, const DataFolder& data);
// The same from an open file.
void ReadRandomTable(RandomTable& table, TextReader& reader);

// The first entry below zero, or -1. Every rule of the game draws indexes and chances that
// only make sense for a table of non-negative numbers, so the program refuses any other.
std::int32_t FirstNegativeEntry(const RandomTable& table);

// The next table value's remainder on division by n (truncated, so it carries the value's sign).
// Inline: every rule draws, some thousands of times a mission.
inline std::int32_t Draw(RandomTable& table, std::int32_t n) {
  if (table.cursor >= RandomTable::kSize || table.cursor < 0) table.cursor = 0;
  std::int32_t value = table.entries[table.cursor++];
  // Callers never pass a divisor below 1; should one slip through, the draw is still taken.
  return n > 0 ? value % n : 0;
}

void SetCursor(RandomTable& table, std::int32_t cursor);

// Draws (of divisor n) until `accept` takes a value, and returns that value. A whole cycle of
// the table that brings nothing acceptable can only repeat itself, so the search stops there
// and gives nothing, with the cursor where those draws left it.
template <class Accept>
std::optional<std::int32_t> DrawUntil(RandomTable& table, std::int32_t n, Accept accept) {
  for (std::int32_t tries = 0; tries < RandomTable::kSize; ++tries) {
    std::int32_t value = Draw(table, n);
    if (accept(value)) return value;
  }
  return std::nullopt;
}

// How many different non-negative values the draws of divisor n give over a whole cycle.
std::int32_t DistinctDraws(const RandomTable& table, std::int32_t n);

}  // namespace morvane
