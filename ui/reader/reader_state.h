#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/fixed_text.h"
#include "ui/screen/reader_family.h"

namespace morvane::ui {

// How the reader draws its item.
enum class ReaderLayout : std::int32_t {
  kLead = 0,          // a person seen at a place or travelling: a memo on the person
  kFinding = 1,       // a research finding: a fax with the subject's photo
  kMemo = 2,          // a memo's own text under its date
  kContact = 3,       // a call or a meeting: a fax with both persons' photos
  kEmptyTray = 4,     // nothing left to read
  kNews = 5,          // a front page, its picture named by the text
  kStartingLead = 6,  // the mission's first lead, among the memos
};

struct ReaderState {
  ReaderFamily family = ReaderFamily::kMemos;
  ReaderLayout layout = ReaderLayout::kEmptyTray;
  // The event on display, by its position in the log; never kept across a cleared log.
  std::optional<std::size_t> item;
  Text600 text;
};

}  // namespace morvane::ui
