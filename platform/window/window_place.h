#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/window/frame_layout.h"

namespace morvane::window {

// Where the window was last shown in a window (not full screen, not maximised): its size in
// window units and, where the desktop lets a program place its windows (X11, not Wayland), the
// position on the desktop of its top-left corner with the window manager's frame.
struct Place {
  Size size{};
  std::optional<gfx::Point> at{};
  friend bool operator==(const Place&, const Place&) = default;
};

// Kept in `folder`/window as "WIDTH HEIGHT" or "WIDTH HEIGHT X Y"; nothing when none was kept or
// the file holds something else.
std::optional<Place> LoadPlace(const std::filesystem::path& folder);
bool SavePlace(const std::filesystem::path& folder, const Place& place);

// The screen, of those whose usable areas are `screens`, that holds the whole window of `size`
// at `at`: nothing when none does (the screen it was on is gone, or smaller now).
std::optional<gfx::Rect> ScreenHolding(gfx::Point at, Size size,
                                       std::span<const gfx::Rect> screens);

// The usable areas of the displays SDL's video knows, at least one.
std::vector<gfx::Rect> UsableScreens();

// The window's first size and place, chosen before it is made so that it is shown at once as
// it stays (a compositor places a window by the size it is first shown at): where it was last
// (`last`) when it lies whole on one of `screens` still; at its last size unless a scale is
// `asked`; else at the scale asked or `remembered`, or one that leaves a margin of the
// screen, never larger than the screen holds. Without a place it is centred on the first
// screen. `scale` is the whole-number scale that fits the window.
struct Opening {
  int scale = 1;
  Place place{};
  bool atLastSize = false;
  friend bool operator==(const Opening&, const Opening&) = default;
};
Opening OpeningPlace(std::optional<int> asked, std::optional<int> remembered,
                     const std::optional<Place>& last, std::span<const gfx::Rect> screens);

}  // namespace morvane::window
