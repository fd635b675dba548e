#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/fixed_text.h"

namespace morvane::ui {

// How the reader draws its item; 4 is the empty tray.
enum class ReaderLayout : std::int32_t {
  kLead = 0,
  kFinding = 1,
  kMemo = 2,
  kContact = 3,
  kEmptyTray = 4,
  kNews = 5,
  kStartingLead = 6,
};

enum class ReaderFamily : std::int32_t { kMemos = 0, kDispatches = 1 };

struct ReaderState {
  ReaderFamily family = ReaderFamily::kMemos;
  ReaderLayout layout = ReaderLayout::kEmptyTray;
  // The event on display, by its position in the log; never kept across a cleared log.
  std::optional<std::size_t> item;
  Text600 text;
};

}  // namespace morvane::ui
