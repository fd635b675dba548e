#pragma once

#include <string_view>

namespace morvane::ui {

// The reader's words: the tray it shows, on a line of its own, then the item.
inline constexpr std::u16string_view kMemosHeading = u"Memos.\n";
inline constexpr std::u16string_view kDispatchesHeading = u"Dispatches.\n";
inline constexpr std::u16string_view kEmptyTrayWords = u"The tray is empty.";
// A front page whose printed words the reader does not know.
inline constexpr std::u16string_view kFrontPageWords = u"A front page.";
// The reader itself, as a tap on it turns to the next item.
inline constexpr std::u16string_view kNextItemLabel = u"Next item";
// Before the name of the person a memo is about, under its date.
inline constexpr std::u16string_view kRegardingWords = u"Re: ";

}  // namespace morvane::ui
