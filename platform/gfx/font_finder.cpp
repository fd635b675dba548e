#include "platform/gfx/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <utility>

namespace morvane::gfx {
namespace {

// Wine's Tahoma is not in fontconfig's folders; it is added to our own configuration so that
// dialogs get a Tahoma-like face when the package is installed. Without it, fontconfig's
// sans-serif choice stands in, as it does for any face it does not know.
constexpr const char* kExtraFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

FcConfig* Config() {
  static const std::unique_ptr<FcConfig, ConfigDeleter> config = [] {
    std::unique_ptr<FcConfig, ConfigDeleter> c(FcInitLoadConfigAndFonts());
    for (const char* file : kExtraFontFiles) {
      if (c) FcConfigAppFontAddFile(c.get(), reinterpret_cast<const FcChar8*>(file));
    }
    return c;
  }();
  return config.get();
}

std::optional<FontFile> Resolve(const std::string& face, bool bold) {
  FcConfig* config = Config();
  if (config == nullptr) return std::nullopt;
  Pattern want(FcPatternCreate());
  FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  FcPatternAddInteger(want.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(want.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(want.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, want.get(), FcMatchPattern);
  FcDefaultSubstitute(want.get());
  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(config, want.get(), &result));
  FcChar8* file = nullptr;
  if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return std::nullopt;
  }
  int index = 0;
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(found.get(), FC_WEIGHT, 0, &weight);
  return FontFile{reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_DEMIBOLD};
}

}  // namespace

std::optional<FontFile> FindFontFile(const std::string& face, bool bold) {
  // Resolving a name is slow and its answer never changes during a run.
  static std::map<std::pair<std::string, bool>, std::optional<FontFile>> known;
  auto key = std::make_pair(face, bold);
  auto it = known.find(key);
  if (it == known.end()) it = known.emplace(key, Resolve(face, bold)).first;
  return it->second;
}

}  // namespace morvane::gfx
