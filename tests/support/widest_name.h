#pragma once

#include <string>

#include "game/game_state.h"
#include "platform/gfx/font.h"
#include "tests/support/shipped_fonts.h"

namespace morvane::testing {

// The name of the game's persons that runs widest in `font`: the hardest case for a layout.
inline std::u16string WidestName(const GameState& game, const gfx::FontSpec& spec) {
  std::optional<gfx::Font> font = gfx::Font::Create(ShippedFonts(), spec);
  std::u16string widest;
  int widestPixels = -1;
  for (const auto& person : game.persons) {
    std::u16string name(person->name.View());
    int pixels = font ? font->TextWidth(name) : static_cast<int>(name.size());
    if (pixels > widestPixels) {
      widest = name;
      widestPixels = pixels;
    }
  }
  return widest;
}

}  // namespace morvane::testing
