#pragma once

#include <cstdint>
#include <string_view>

namespace morvane {

// Reads the leading integer of a text the way the game's data files are read: leading white
// space is skipped, one optional sign is taken, then decimal digits up to the first other
// character. A text without digits gives 0; values beyond 32 bits saturate.
std::int32_t ParseLeadingInt(std::u16string_view text);

}  // namespace morvane
