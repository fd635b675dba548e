/*
 * Keeps the window's last size and position in a small text file and works out from them where the
 * next window opens. OpeningPlace takes the screens' usable areas as plain rectangles, so it asks
 * nothing of SDL itself; UsableScreens is what gathers them. Size and position are judged apart: a
 * size may be kept while its position is dropped.
 */
#include "platform/window/window_place.h"

#include <SDL.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/text_file.h"
#include "base/utf.h"
#include "platform/gfx/surface.h"
#include "platform/services/services.h"

namespace morvane::window {
namespace {

constexpr const char* kFile = "window";
// Wider or higher than any screen: a number past it is no size of ours.
constexpr int kLargest = 1 << 16;

// The largest scale that leaves a margin of the screen's usable area.
int ComfortableScale(Size area) {
  // Nine tenths each way: an area of 1920 by 1040 is fitted as 1728 by 936.
  return FittingScale({area.width * 9 / 10, area.height * 9 / 10}, kMaxScale);
}

}  // namespace

std::optional<Place> LoadPlace(const std::filesystem::path& folder) {
  auto reader = TextReader::Open(folder / kFile);
  std::u16string line;
  if (!reader || !reader->ReadLine(line, 64)) return std::nullopt;
  std::istringstream in(Utf16ToUtf8(line));
  std::vector<int> n;
  for (int v; in >> v;) {
    // The bound also keeps later sums small: a corner at 65536 plus a width of 65536 is 131072,
    // far inside an int.
    if (v < -kLargest || v > kLargest) return std::nullopt;
    n.push_back(v);
  }
  // The loop also stops at a word that is no number, so "800 600 x" leaves two numbers but not the
  // end of the text, and is refused. The count is tested before n[0] and n[1] are read. A position
  // may be negative, a size may not.
  if (!in.eof() || (n.size() != 2 && n.size() != 4) || n[0] < 1 || n[1] < 1) return std::nullopt;
  Place place{.size = {n[0], n[1]}};
  if (n.size() == 4) place.at = gfx::Point{n[2], n[3]};
  return place;
}

bool SavePlace(const std::filesystem::path& folder, const Place& place) {
  std::string line = std::to_string(place.size.width) + " " + std::to_string(place.size.height);
  if (place.at) line += " " + std::to_string(place.at->x) + " " + std::to_string(place.at->y);
  std::error_code ec;
  // A failure here is not answered on its own; the result is that of the write below.
  std::filesystem::create_directories(folder, ec);
  return services::WriteFileAtomically(folder / kFile, line + "\n").has_value();
}

std::optional<gfx::Rect> ScreenHolding(gfx::Point at, Size size,
                                       std::span<const gfx::Rect> screens) {
  const gfx::Rect window{at.x, at.y, at.x + size.width, at.y + size.height};
  for (const gfx::Rect& screen : screens) {
    // The overlap equals the window only when nothing sticks out. A window from 1600 to 2400 on a
    // screen ending at 1920 overlaps as far as 1920, so it is not held; nor is one lying across
    // two screens.
    if (screen.Intersect(window) == window) return screen;
  }
  return std::nullopt;
}

std::vector<gfx::Rect> UsableScreens() {
  std::vector<gfx::Rect> screens;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) screens.push_back({r.x, r.y, r.x + r.w, r.y + r.h});
  }
  // Callers can rely on at least one area, even when SDL reports no display or fails for each.
  if (screens.empty()) screens.push_back({0, 0, gfx::kScreenWidth, gfx::kScreenHeight});
  return screens;
}

Opening OpeningPlace(std::optional<int> asked, std::optional<int> remembered,
                     const std::optional<Place>& last, std::span<const gfx::Rect> screens) {
  gfx::Rect home =
      screens.empty() ? gfx::Rect{0, 0, gfx::kScreenWidth, gfx::kScreenHeight} : screens.front();
  if (last && last->at) home = ScreenHolding(*last->at, last->size, screens).value_or(home);
  const Size area{home.Width(), home.Height()};
  const int cap = FittingScale(area, kMaxScale);
  Opening o;
  // Only the size has to fit here: a last size whose position is gone is still used, on the first
  // screen's area.
  if (!asked && last && last->size.width <= area.width && last->size.height <= area.height) {
    o.place.size = last->size;
    o.scale = FittingScale(last->size, cap);
    o.atLastSize = true;
  } else {
    // The scale asked for goes before the remembered one, and the comfortable one comes last; the
    // cap holds for all three.
    o.scale = std::min(asked.value_or(remembered.value_or(ComfortableScale(area))), cap);
    o.place.size = {gfx::kScreenWidth * o.scale, gfx::kScreenHeight * o.scale};
  }
  // Tested again with the size just chosen, which may be larger than the last. A corner at x 1000
  // holds a width of 800 on a screen 1920 wide, but not 1600, which would end at 2600; the
  // position is then left empty.
  if (last && last->at && ScreenHolding(*last->at, o.place.size, screens)) o.place.at = last->at;
  return o;
}

}  // namespace morvane::window
