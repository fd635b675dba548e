// Feeds arbitrary bytes to the game as its Arial font file: the start-up check either names a
// problem or passes, and a font that passes is opened at the sizes the screens use and draws
// and wraps the kinds of text they draw. No font that passes may give a line or a letter of
// no height or width: the layouts divide by them.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gfx/font_check.h"
#include "platform/gfx/font_finder.h"
#include "platform/gfx/surface.h"
#include "platform/gfx/text.h"

namespace {

using namespace morvane::gfx;

constexpr std::u16string_view kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::u16string_view kLine =
    u"Agent 7 \u00e9\u00df\u0141 \u20ac\u2019 Ren\u00e9e M\u00fcller";
constexpr std::u16string_view kParagraph =
    u"Day 12: Marta Kowalski was seen calling a number in Lyon.\r\nShe met a man at the "
    u"station; a long word: Donaudampfschifffahrtsgesellschaftskapit\u00e4n. \t\x01 end";

// Sizes the screens draw at beside the start-up check's 7 points: 8 points smoothed (wrapped
// text), 10 points bold (names, emboldened from the regular face) and a cell height, as a
// control asks for.
const FontSpec kStartUpCheck{"Arial", -9, 0, false};
const FontSpec kSizes[] = {{"Arial", -13, kBoldWeight, true}, {"Arial", 11, 0, true}};

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("morvane-fuzz-fonts-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  const std::filesystem::path path = FontFilePath(folder, "Arial", false);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (FontFileProblem(folder, kStartUpCheck)) return 0;

  static Bitmap frame(kScreenWidth, kScreenHeight);
  Surface surface(frame);
  for (const FontSpec& spec : kSizes) {
    std::optional<Font> font = Font::Open({path, 0, false}, spec);
    if (!font) continue;
    Check(font->LineHeight() >= 1 && font->TextWidth(kLetters) >= 1);
    surface.SetBackground(TextBackground::kOpaque);
    DrawTextLine(surface, *font, {-3, 5}, kLine);
    DrawTextInBox(surface, *font, {10, 20, 230, 120}, kParagraph);
    surface.SetBackground(TextBackground::kTransparent);
    DrawTextInBox(surface, *font, {0, 300, 60, 330}, kParagraph);
  }
  return 0;
}
