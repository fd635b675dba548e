#pragma once

#include <filesystem>
#include <memory>

#include "platform/gfx/bitmap.h"

namespace morvane::gfx {

// The picture in the BMP file at `path`, as LoadBmpFile reads it, but decoded only when the
// file is new or has changed: the file's stamp (inode, size, modification time) is looked at
// on every call, so a picture edited on disk shows at its next draw while an unchanged one is
// not read again. A file written in the last few seconds is read at each draw: its stamp
// cannot yet tell a second rewrite from the first. Null if the file cannot be read as a picture.
std::shared_ptr<const Bitmap> LoadBmpFileCached(const std::filesystem::path& path);

}  // namespace morvane::gfx
