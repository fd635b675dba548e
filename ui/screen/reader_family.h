#pragma once

#include <cstdint>

namespace morvane::ui {

// The reader's two trays: the memos the agents wrote, and the news and dispatches from abroad.
enum class ReaderFamily : std::int32_t { kMemos = 0, kDispatches = 1 };

}  // namespace morvane::ui
