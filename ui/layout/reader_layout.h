#pragma once

#include <string_view>

#include "platform/gfx/geometry.h"
#include "ui/layout/asset_manifest.h"
#include "ui/layout/screen_layout.h"

namespace morvane::layout {

// The reader fills the top area: a sheet of paper on the background, the event's text on it,
// and the portraits of the persons it names down the sheet's right side.
inline constexpr gfx::Rect kReaderScreen = kTopArea;
inline constexpr gfx::Point kSheetAt{30, 10};
// A news picture stands higher, from the top of the screen.
inline constexpr gfx::Point kNewsAt{30, 0};
inline constexpr gfx::Rect kWideText{40, 60, 195, 220};
// Text beside the portraits, which stand at x 150 to 190.
inline constexpr gfx::Rect kTextBesidePortraits{40, 60, 145, 220};
inline constexpr gfx::Point kActorPortraitAt{150, 55};
inline constexpr gfx::Point kOtherPortraitAt{150, 135};

// What a front page prints large, its headline and the line beneath: drawn on the picture by the
// content generator and said by the reader, which has no other words for it.
struct FrontPageWords {
  const PictureFile& picture;
  std::string_view headline;
  std::string_view standfirst;
};
inline constexpr FrontPageWords kAttackFrontPage{kAttackNewsPicture, "BOMB BLAST",
                                                 "Terror cell strikes despite warnings"};
inline constexpr FrontPageWords kArrestFrontPage{kArrestNewsPicture, "CELL SMASHED",
                                                 "Four held in dawn raids"};

}  // namespace morvane::layout
