#include "ui/desk/desk_bar.h"

#include <algorithm>
#include <string>

#include "game/daily_routine.h"
#include "game/world.h"
#include "platform/win/window.h"
#include "ui/layout/asset_manifest.h"
#include "ui/layout/desk_layout.h"

namespace morvane::ui {

namespace {

using layout::DeskIcon;

constexpr int kDatePoints = 7;

// The icons as the keyboard, the pad and the speech know them: by the words printed under them
// or on them, which say what they do.
struct OfferedIcon {
  DeskIcon icon;
  std::u16string_view label;
};
constexpr OfferedIcon kOfferedIcons[] = {
    {DeskIcon::kGlobe, u"Map"},       {DeskIcon::kAgent, u"Arrest"},
    {DeskIcon::kMemoTray, u"Memos"},  {DeskIcon::kDispatchTray, u"Dispatch"},
    {DeskIcon::kNewDay, u"Next day"}, {DeskIcon::kOptions, u"Options"},
};

// A tray's label tells whether something waits in it.
std::u16string IconLabel(const GameState& game, const OfferedIcon& offered) {
  std::u16string label(offered.label);
  if (offered.icon == DeskIcon::kMemoTray)
    label += HasUnreadMemo(game.log) ? u", memos to read" : u", empty";
  if (offered.icon == DeskIcon::kDispatchTray)
    label += HasUnreadDispatch(game.log) ? u", dispatches to read" : u", empty";
  return label;
}

// The day's words: the date, and what came in with it. What came in is told by the day the
// items are dated, not by what is still unread, so that the words change only with the day;
// on day one, the mission's first memos count.
std::u16string DayWords(const GameState& game) {
  const std::int32_t arrived = std::max(game.day - 1, 1);
  bool memos = false;
  bool dispatches = false;
  for (const Event& event : game.log.events) {
    if (!event.observed || event.day != arrived) continue;
    (IsMemoKind(event.kind) ? memos : dispatches) = true;
  }
  std::u16string words(DateText(game.missionIndex, game.day).View());
  if (memos && dispatches) return words + u". Memos and dispatches came in.";
  if (memos) return words + u". Memos came in.";
  if (dispatches) return words + u". Dispatches came in.";
  return words + u". Nothing came in.";
}

}  // namespace

// The date, the trays and the options icon all follow the game.
void DeskBar::GameChanged() {
  win::InvalidateRect(context_.main, layout::kDeskBar, true);
}

// A new day: everybody acts; then either the attack's news, or the next morning on the map.
void DeskBar::NewDay() {
  if (const std::optional<MissionOutcome> ended = DayStep(context_.game)) {
    navigation_.MissionEnded(*ended);
    return;
  }
  PlaySound(context_, layout::kNewDaySound.Utf16());
  navigation_.CloseSuspectDialog();
  navigation_.GameChanged();
  navigation_.Open({.screen = ScreenId::kMap});
  navigation_.KeepMission();
}

void DeskBar::Paint(DrawContext& dc) {
  const GameState& game = context_.game;
  DrawBitmap(dc, layout::kDeskPicture.name.Utf16(), layout::kDeskAt.x, layout::kDeskAt.y);
  DrawBitmap(dc, layout::kDeskGlobePicture.name.Utf16(), layout::kGlobeAt.x, layout::kGlobeAt.y);
  DrawBitmap(dc, layout::kDeskAgentPicture.name.Utf16(), layout::kAgentAt.x, layout::kAgentAt.y);
  DrawBitmap(dc, layout::kDeskNewDayPicture.name.Utf16(), layout::kNewDayAt.x, layout::kNewDayAt.y);
  if (game.phase == GamePhase::kMissionOver) {
    // Options is the one way on from a finished mission: it stands out, named.
    DrawFramedRect(dc, layout::kOptionsFrame);
    DrawTextAt(dc, layout::kOptionsFrame.left + 5, layout::kOptionsFrame.bottom - 14, u"Options",
               kDatePoints, 1);
  }
  DrawBitmap(dc, layout::kDeskOptionsPicture.name.Utf16(), layout::kOptionsAt.x,
             layout::kOptionsAt.y);
  DrawBitmap(dc,
             HasUnreadMemo(game.log) ? layout::kDeskMemoPicture.name.Utf16()
                                     : layout::kDeskEmptyTrayPicture.name.Utf16(),
             layout::kMemoTrayAt.x, layout::kMemoTrayAt.y);
  DrawBitmap(dc,
             HasUnreadDispatch(game.log) ? layout::kDeskDispatchPicture.name.Utf16()
                                         : layout::kDeskEmptyTrayPicture.name.Utf16(),
             layout::kDispatchTrayAt.x, layout::kDispatchTrayAt.y);
  CalendarDate date = DateParts(game.missionIndex, game.day);
  // Both centred on the calendar's page, the month clear of the dispatch tray's edge.
  DrawCentredTextAt(dc, layout::kCalendarCentre, layout::kDayTextTop, date.day, kDatePoints, 0);
  DrawCentredTextAt(dc, layout::kCalendarCentre, layout::kMonthTextTop, date.month, kDatePoints, 0);
}

void DeskBar::MakeOffer(win::Offer& offer) {
  const GameState& game = context_.game;
  offer.words = DayWords(game);
  const bool over = game.phase == GamePhase::kMissionOver;
  for (const OfferedIcon& offered : kOfferedIcons) {
    // Once the mission is over the desk answers its options icon alone.
    const bool options = offered.icon == DeskIcon::kOptions;
    if (over && !options) continue;
    const layout::DeskZone& zone =
        *std::find_if(std::begin(layout::kDeskZones), std::end(layout::kDeskZones),
                      [&](const layout::DeskZone& z) { return z.icon == offered.icon; });
    // The ring goes around the icon and its label, or the calendar; a tap at the middle lands
    // in the icon's zone.
    const gfx::Rect face =
        offered.icon == DeskIcon::kNewDay
            ? layout::kCalendar
            : gfx::Rect{zone.first, layout::kDeskIconTop, zone.last + 1, layout::kDeskLabelBottom};
    offer.targets.push_back(
        {.rect = face,
         .label = IconLabel(game, offered),
         .kind = options ? win::Target::Kind::kOptionsIcon : win::Target::Kind::kDeskIcon,
         .tap = gfx::Point{(zone.first + zone.last) / 2, (face.top + face.bottom) / 2}});
  }
}

void DeskBar::Tap(win::Point point) {
  std::optional<DeskIcon> icon = layout::DeskIconAt(point.x);
  if (!icon) return;
  if (context_.game.phase == GamePhase::kMissionOver) {
    if (icon == DeskIcon::kOptions) navigation_.LeavePlay();
    return;
  }
  switch (*icon) {
    case DeskIcon::kGlobe:
      navigation_.Open({.screen = ScreenId::kMap});
      break;
    case DeskIcon::kAgent:
      navigation_.Open({.screen = ScreenId::kArrest});
      break;
    case DeskIcon::kMemoTray:
      navigation_.Open({.screen = ScreenId::kReader, .tray = ReaderFamily::kMemos});
      break;
    case DeskIcon::kDispatchTray:
      navigation_.Open({.screen = ScreenId::kReader, .tray = ReaderFamily::kDispatches});
      break;
    case DeskIcon::kNewDay:
      NewDay();
      break;
    case DeskIcon::kOptions:
      navigation_.LeavePlay();
      break;
  }
}

}  // namespace morvane::ui
