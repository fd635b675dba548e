#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/event_log.h"
#include "platform/gfx/geometry.h"
#include "ui/layout/asset_manifest.h"
#include "ui/layout/reader_layout.h"
#include "ui/reader/reader_state.h"

namespace morvane::ui {

// Where a layout's sheet of paper comes from.
enum class Sheet {
  kNamed,        // always the same picture
  kFaxByActor,   // one of two fax sheets, by the actor's id: sheetName for an odd id, else
                 // evenSheetName
  kNamedByText,  // a news picture: the reader text is its file name
};

// What stands above the event's text.
enum class Heading {
  kNone,
  kDate,         // "8th September,"
  kDateAndName,  // "8th September," then "Re: " and the actor's name
};

// How the reader shows one kind of item.
struct ReaderLook {
  Sheet sheet;
  const layout::PictureFile* sheetName;      // for kNamed, and kFaxByActor's odd ids
  const layout::PictureFile* evenSheetName;  // for kFaxByActor's even ids
  gfx::Point sheetAt;
  int portraits;  // 0; 1 the actor's; 2 the actor's and then the other person's
  gfx::Rect textRect;
  Heading heading;
  int lineBreaks;  // between the heading and the event's text
};

// By ReaderLayout, 0 to 6.
inline constexpr std::array<ReaderLook, 7> kReaderLooks = {{
    {Sheet::kNamed, &layout::kFieldMemoPicture, nullptr, layout::kSheetAt, 0, layout::kWideText,
     Heading::kDateAndName, 2},
    // A research finding is about its subject alone: the sheet frames one portrait.
    {Sheet::kFaxByActor, &layout::kSurveillanceFaxOfSubjectPicture,
     &layout::kRecordsFaxOfSubjectPicture, layout::kSheetAt, 1, layout::kTextBesidePortraits,
     Heading::kDateAndName, 5},
    {Sheet::kNamed, &layout::kDirectorMemoPicture, nullptr, layout::kSheetAt, 0, layout::kWideText,
     Heading::kDate, 1},
    {Sheet::kFaxByActor, &layout::kSurveillanceFaxPicture, &layout::kRecordsFaxPicture,
     layout::kSheetAt, 2, layout::kTextBesidePortraits, Heading::kDateAndName, 5},
    {Sheet::kNamed, &layout::kEmptyTrayPicture, nullptr, layout::kSheetAt, 0, layout::kWideText,
     Heading::kNone, 0},
    {Sheet::kNamedByText, nullptr, nullptr, layout::kNewsAt, 0, {0, 0, 0, 0}, Heading::kNone, 0},
    {Sheet::kNamed, &layout::kFieldMemoPicture, nullptr, layout::kSheetAt, 0, layout::kWideText,
     Heading::kDateAndName, 2},
}};

inline const ReaderLook& LookOf(ReaderLayout layout) {
  return kReaderLooks[static_cast<std::size_t>(layout)];
}

// The family each event kind reaches the player in, and the layout it is read in.
struct KindLayout {
  ReaderFamily family;
  ReaderLayout layout;
};

// By EventKind, 0 to 8.
inline constexpr std::array<KindLayout, kEventKindCount> kKindLayouts = {{
    {ReaderFamily::kMemos, ReaderLayout::kStartingLead},  // starting lead
    {ReaderFamily::kDispatches, ReaderLayout::kLead},     // location lead
    {ReaderFamily::kDispatches, ReaderLayout::kContact},  // call
    {ReaderFamily::kDispatches, ReaderLayout::kContact},  // meeting elsewhere
    {ReaderFamily::kDispatches, ReaderLayout::kContact},  // meeting
    {ReaderFamily::kDispatches, ReaderLayout::kLead},     // travel
    {ReaderFamily::kDispatches, ReaderLayout::kFinding},  // research finding
    {ReaderFamily::kMemos, ReaderLayout::kMemo},          // memo text
    {ReaderFamily::kMemos, ReaderLayout::kNews},          // news picture
}};

// The layout of an event read in `family`, or nothing when the kind belongs to the other one.
inline std::optional<ReaderLayout> LayoutFor(std::int32_t kind, ReaderFamily family) {
  if (kind < 0 || kind >= kEventKindCount) return std::nullopt;
  const KindLayout& entry = kKindLayouts[static_cast<std::size_t>(kind)];
  if (entry.family != family) return std::nullopt;
  return entry.layout;
}

}  // namespace morvane::ui
