/*
 * Judges a name by its characters alone, without touching the file system.
 */
#include "base/file_name.h"

namespace morvane {

bool IsPlainFileName(std::u16string_view name) {
  return !name.empty() && name != u"." && name != u".." &&
         name.find_first_of(u"/\\") == std::u16string_view::npos;
}

}  // namespace morvane
