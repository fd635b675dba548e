#pragma once

#include "platform/gfx/geometry.h"
#include "ui/layout/screen_layout.h"

namespace morvane::layout {

// The map screen fills the top area: the country's map picture, and below it the strip of
// free agents. A location's point may lie anywhere on the screen; icons lie on the picture.
inline constexpr gfx::Rect kMapScreen = kTopArea;
inline constexpr gfx::Rect kMapPicture{0, 0, 240, 220};
inline constexpr gfx::Rect kFreeAgentStrip{0, kMapPicture.bottom, 240, kTopArea.bottom};

// One small icon per free agent on the strip, each a step right of the one before.
inline constexpr gfx::Point kFirstFreeAgent{40, 224};
inline constexpr int kFreeAgentStep = 12;

// Each location shows its persons in sight as a grid of icons, filled row by row from its top
// left, usually in rows of five: a cell's picture is 16 by 21 pixels, framed one pixel outside,
// and the next cell lies a step away.
inline constexpr gfx::Point kCellStep{17, 22};
inline constexpr gfx::Rect kCellPicture{0, 0, 16, 21};
inline constexpr int kUsualColumns = 5;
// Where icons may lie: the map picture, clear of the strip.
inline constexpr gfx::Rect kIconArea = kMapPicture;
// The map pictures mark a location with a square reaching this far from its point.
inline constexpr int kMarkerReach = 3;

// Where the suspect dialog opens, from the map screen's top left.
inline constexpr gfx::Point kSuspectDialogAt{48, 48};

}  // namespace morvane::layout
