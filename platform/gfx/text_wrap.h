#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace morvane::gfx {

// Splits `text` into the lines it takes in a box `width` pixels wide, as views into `text`.
// A CR LF pair (or a lone CR or LF) ends a line; otherwise a line ends between words when the
// next word would pass the width, and the spaces at that break are dropped. A word wider than
// the box stays whole on its own line (the box cuts it when drawn), unless `longWords` asks to
// break it after the last character that fits (at least one a line, never inside a surrogate
// pair), for texts that name things, such as a file, that must be read whole.
enum class LongWords { kKeepWhole, kBreak };
std::vector<std::u16string_view> WrapLines(std::u16string_view text, int width,
                                           const std::function<int(std::u16string_view)>& textWidth,
                                           LongWords longWords = LongWords::kKeepWhole);

}  // namespace morvane::gfx
