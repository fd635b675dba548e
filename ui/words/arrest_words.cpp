/*
 * Puts the warrant's text together from fixed instructions, a newline, then the role's name, a
 * colon and the description; a role outside 0 to 3 leaves the name blank.
 */
#include "ui/words/arrest_words.h"

namespace morvane::ui {

std::u16string ArrestWords(int role, std::u16string_view description) {
  const bool known = role >= 0 && role < static_cast<int>(kArrestRoles.size());
  return u"WARRANT for the arrest of a cell. Name the four in the lists from the top: Planned by, "
         u"Financied by, Supplied by, Attacker; the role list below describes a role. Then "
         u"Arrest.\n" +
         std::u16string(known ? kArrestRoles[static_cast<std::size_t>(role)] : u"") + u": " +
         std::u16string(description);
}

}  // namespace morvane::ui
