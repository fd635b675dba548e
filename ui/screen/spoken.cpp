/*
 * Flattens text for speech: "a\r\n\r\nb" becomes "a b", and breaks at the start vanish.
 */
#include "ui/screen/spoken.h"

namespace morvane::ui {

std::u16string Spoken(std::u16string_view text) {
  std::u16string words;
  for (char16_t c : text) {
    if (c != u'\r' && c != u'\n') {
      words += c;
    } else if (!words.empty() && words.back() != u' ') {
      words += u' ';
    }
  }
  return words;
}

}  // namespace morvane::ui
