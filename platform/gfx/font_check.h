#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/gfx/font.h"

namespace morvane::gfx {

// Why the font file of `folder` that stands for `wanted.face` in its weight cannot draw text at
// the size `wanted` asks for, as one sentence naming the file: missing, not a font, cut short,
// or with metrics that would lay text out as nothing. Nothing when the font draws.
std::optional<std::string> FontFileProblem(const std::filesystem::path& folder,
                                           const FontSpec& wanted);

}  // namespace morvane::gfx
