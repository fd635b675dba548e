/*
 * Answers resource numbers from data built into the program; an unknown number gives an empty view
 * or no bitmap, not an error.
 */
#include "ui/shell/resources.h"

#include "platform/gfx/bmp_file.h"

namespace morvane::ui {

std::string_view ProgramIconBytes();  // generated from the drawn 48 by 48 icon

std::u16string_view LoadStringResource(int id) {
  return id == kClassNameString ? std::u16string_view(u"ZELVIK") : std::u16string_view();
}

std::optional<gfx::Bitmap> LoadIconResource(int id) {
  if (id != kProgramIcon) return std::nullopt;
  return gfx::LoadBmpBytes(ProgramIconBytes());
}

}  // namespace morvane::ui
