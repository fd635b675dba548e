#include "platform/gfx/shared_font.h"

#include <map>
#include <optional>
#include <tuple>

namespace morvane::gfx {

const Font* SharedFont(const std::filesystem::path& folder, const FontSpec& wanted) {
  // Never destroyed: the font library may shut down before static objects are destroyed.
  static auto& fonts =
      *new std::map<std::tuple<std::filesystem::path, std::string, int, bool, bool>,
                    std::optional<Font>>();
  auto key =
      std::make_tuple(folder, wanted.face, wanted.height, wanted.weight >= 600, wanted.antialiased);
  auto it = fonts.find(key);
  if (it == fonts.end()) it = fonts.emplace(key, Font::Create(folder, wanted)).first;
  return it->second ? &*it->second : nullptr;
}

}  // namespace morvane::gfx
