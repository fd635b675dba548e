/*
 * Builds the suspect dialog's opening text in two lines, name and place, then surveillance and
 * agent counts; both counts are printed even when zero, as in "0 digging".
 */
#include "ui/words/suspect_words.h"

#include "base/utf.h"

namespace morvane::ui {

std::u16string SuspectWords(std::u16string_view name, std::u16string_view place,
                            std::u16string_view surveillance, std::int32_t watching,
                            std::int32_t digging) {
  return std::u16string(name) + u", " + std::u16string(place) + u".\n" +
         std::u16string(surveillance) + u": " + Utf8ToUtf16(std::to_string(watching)) +
         u" watching, " + Utf8ToUtf16(std::to_string(digging)) + u" digging.";
}

}  // namespace morvane::ui
