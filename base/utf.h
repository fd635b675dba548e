#pragma once

#include <string>
#include <string_view>

namespace morvane {

// UTF-8 to UTF-16. Malformed sequences become U+FFFD; characters beyond the Basic
// Multilingual Plane become surrogate pairs.
std::u16string Utf8ToUtf16(std::string_view bytes);

// UTF-16 to UTF-8. A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace morvane
