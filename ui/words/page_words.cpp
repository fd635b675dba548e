/*
 * Turns a sentence's name and up to two details into finished text. Three failure names go first
 * to the functions that word the same failures elsewhere in the game, so both places read alike.
 * Other names are looked up in a constant table, and the sentence found is copied with its
 * placeholders filled in. A name found in neither gives an empty string.
 */
#include "ui/words/page_words.h"

#include <array>

#include "ui/words/words.h"

namespace morvane::ui {
namespace {

struct PageSentence {
  std::string_view name;
  std::u16string_view words;
};

// The size is written out and must match the rows: a row too many does not compile, and a row too
// few leaves a blank entry at the end. Names must be unique, as the search stops at the first
// match.
constexpr std::array<PageSentence, 33> kPageSentences = {{
    // The saves' strip: what Export did.
    {"nothing-to-export", u"There are no saved missions to export yet."},
    {"exported-file", u"{1} exported."},
    {"exported-records", u"The mission records exported."},
    {"exported-one-in", u"1 saved mission exported in {2}."},
    {"exported-one-and-records-in", u"1 saved mission and the mission records exported in {2}."},
    {"exported-many-in", u"{1} saved missions exported in {2}."},
    {"exported-many-and-records-in",
     u"{1} saved missions and the mission records exported in {2}."},
    // What Import did, and what it asks.
    {"imported-one", u"1 saved mission imported."},
    {"imported-many", u"{1} saved missions imported."},
    {"imported-none", u"No saved mission was imported."},
    {"import-failed", u"The saved missions could not be imported."},
    {"import-failed-because", u"The saved missions could not be imported: {1}."},
    {"import-replace",
     u"A saved mission named {1} is already here. Replace it with the imported one?"},
    {"import-kept", u"{1} is kept as it was."},
    {"import-damaged", u"{1} is damaged."},
    {"import-unreadable", u"{1} is compressed in a way this browser cannot read."},
    {"import-no-zip", u"{1} is not a zip file that can be read."},
    {"import-too-large", u"{1} is too large to be a saved mission."},
    {"import-unread", u"{1} could not be read."},
    {"in-zip", u"{1} in {2}"},
    {"records-joined", u"The mission records were joined with this browser's."},
    {"records-refused", u"{1} could not be taken in: {2}."},
    // The browser's storage, with its reason.
    {"leave-anyway", u"{1} Stay on this page to go on playing, or leave anyway."},
    {"keep-note",
     u"This browser may clear the saved missions after a while. Add Morvane to the home screen "
     u"to keep them, and export them now and then."},
    {"saving", u"Saving…"},
    {"saved", u"Saved."},
    // Choosing files to import.
    {"importing-one", u"Importing {1}…"},
    {"importing-many", u"Importing {1} files…"},
    // Speech asked for where the browser has no voice.
    {"cannot-speak", u"This browser cannot speak."},
    // The offer of a new version of the game.
    {"new-version", u"A new version is ready."},
    {"reload", u"Reload"},
    // The game's own Exit.
    {"ended", u"The game has ended. Tap to play again."},
    // Another tab of the browser took the game over.
    {"went-elsewhere", u"The game went on in another tab. Tap to play here again."},
}};

}  // namespace

std::u16string PageWords(std::string_view name, std::u16string_view first,
                         std::u16string_view second) {
  // The sentences the game's own boxes say too.
  if (name == "keep-failed") return KeepFailure(first);
  // `first` is the reason, worked into the middle of a sentence that adds its own full stop, so it
  // should come without one. `second` is not used for these three names.
  if (name == "records-keep-failed") return RecordsNotKept(first);
  if (name == "save-failed") {
    return MissionNotSaved(first) +
           u" Save again to try once more: every save of this visit is stored again then.";
  }
  for (const PageSentence& sentence : kPageSentences) {
    if (sentence.name != name) continue;
    std::u16string out;
    const std::u16string_view words = sentence.words;
    for (std::size_t i = 0; i < words.size(); ++i) {
      // `substr` cuts short near the end of the sentence instead of failing, so a lone brace there
      // is copied as text.
      if (words.substr(i, 3) == u"{1}" || words.substr(i, 3) == u"{2}") {
        out += words[i + 1] == u'1' ? first : second;
        // Skips two units, and the loop's own step skips the third. In "{1} in {2}" the first
        // placeholder takes `i` from 0 to 3, the space after it. Only the table's sentence is
        // scanned, so a file name that itself contains "{2}" is copied unchanged.
        i += 2;
      } else {
        out += words[i];
      }
    }
    return out;
  }
  return {};
}

}  // namespace morvane::ui
