#pragma once

#include <string_view>

namespace morvane::gfx {

// Whether the headers of a BMP file agree with each other and with the file's size: a known
// header size, bit depth and compression, a palette that fits before the pixels, and, for
// uncompressed pictures, every row present. The pixels themselves are left to the loader;
// this only turns away files whose headers lie about what follows.
bool BmpHeaderIsConsistent(std::string_view file);

}  // namespace morvane::gfx
