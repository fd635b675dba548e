#pragma once

#include <string>
#include <string_view>

namespace morvane::ui {

// A text as the speech says it: on one line, each run of line breaks one space.
std::u16string Spoken(std::u16string_view text);

}  // namespace morvane::ui
