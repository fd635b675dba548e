/*
 * Joins the desk's and the map's fixed labels with what the caller passes in; nothing is stored
 * between calls, and the tray and count phrases go through two private helpers.
 */
#include "ui/words/desk_words.h"

#include "base/utf.h"

namespace morvane::ui {
namespace {

// `waiting` brings its own leading comma, so a tray reads "Memos, memos to read" or "Memos,
// empty".
std::u16string TrayWords(std::u16string_view tray, bool unread, std::u16string_view waiting) {
  return std::u16string(tray) + std::u16string(unread ? waiting : u", empty");
}

// "1 person", "3 persons".
std::u16string Count(std::int32_t n, std::u16string_view one, std::u16string_view many) {
  // Only exactly 1 takes the singular, so zero gives "0 persons".
  return Utf8ToUtf16(std::to_string(n)) + u" " + std::u16string(n == 1 ? one : many);
}

}  // namespace

std::u16string MemoTrayWords(bool unread) {
  return TrayWords(kMemoTrayLabel, unread, u", memos to read");
}

std::u16string DispatchTrayWords(bool unread) {
  return TrayWords(kDispatchTrayLabel, unread, u", dispatches to read");
}

std::u16string DayWords(std::u16string_view date, bool memos, bool dispatches) {
  const std::u16string words(date);
  // Both together must be tested first, or the memos test would return and leave the dispatches
  // out.
  if (memos && dispatches) return words + u". Memos and dispatches came in.";
  if (memos) return words + u". Memos came in.";
  if (dispatches) return words + u". Dispatches came in.";
  return words + u". Nothing came in.";
}

std::u16string MapWords(std::u16string_view country, bool closed) {
  std::u16string words = u"Map of " + std::u16string(country);
  if (closed) {
    // The stamp and its note carry no full stops, so they are added here.
    words +=
        u". " + std::u16string(kCaseClosedWords) + u". " + std::u16string(kCaseClosedNote) + u".";
  }
  return words;
}

std::u16string MapCountWords(std::int32_t persons, std::int32_t freeAgents) {
  return Count(persons, u"person", u"persons") + u" in sight, " +
         Count(freeAgents, u"free agent", u"free agents") + u".";
}

}  // namespace morvane::ui
