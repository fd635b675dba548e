#pragma once

#include <filesystem>
#include <optional>
#include <span>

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

}  // namespace morvane::window
