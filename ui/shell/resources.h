#pragma once

#include <optional>
#include <string_view>

#include "platform/gfx/bitmap.h"

namespace morvane::ui {

// The program's own resources, compiled in: the name of its window class (string 109), its
// icon (107) and the suspect dialog's template (129, with the dialog).
inline constexpr int kClassNameString = 109;
inline constexpr int kProgramIcon = 107;

std::u16string_view LoadStringResource(int id);

// The program icon, drawn for the window's title bar and task bar.
std::optional<gfx::Bitmap> LoadIconResource(int id);

}  // namespace morvane::ui
