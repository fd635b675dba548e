#include "ui/desk/desk_bar.h"

#include "game/daily_routine.h"
#include "platform/win/window.h"

namespace morvane::ui {

namespace {

// The date on the calendar, repainted on a new day, and the trays.
constexpr gfx::Rect kDateRect{140, 240, 200, 270};
constexpr gfx::Rect kMemoTrayRect{72, 240, 108, 320};
constexpr gfx::Rect kDispatchTrayRect{108, 240, 144, 320};

constexpr int kDatePoints = 7;
constexpr int kCalendarCentre = 164;
constexpr gfx::Rect kOptionsFrame{187, 242, 233, 309};

enum class DeskIcon { kGlobe, kAgent, kMemoTray, kDispatchTray, kNewDay, kOptions };

// The icons' tap zones by x, both ends included; the gaps between them do nothing.
struct Zone {
  int first;
  int last;
  DeskIcon icon;
};
constexpr Zone kZones[] = {
    {0, 35, DeskIcon::kGlobe},      {36, 71, DeskIcon::kAgent},
    {72, 107, DeskIcon::kMemoTray}, {108, 143, DeskIcon::kDispatchTray},
    {144, 179, DeskIcon::kNewDay},  {191, 229, DeskIcon::kOptions},
};

std::optional<DeskIcon> IconAt(int x) {
  for (const Zone& zone : kZones) {
    if (x >= zone.first && x <= zone.last) return zone.icon;
  }
  return std::nullopt;
}

}  // namespace

void DeskBar::RepaintTrays() {
  win::InvalidateRect(context_.main, kMemoTrayRect, true);
  win::InvalidateRect(context_.main, kDispatchTrayRect, true);
}

// A new day: everybody acts; then either the attack's news, or the next morning on the map.
void DeskBar::NewDay() {
  if (!DayStep(context_.game)) {
    // The dialog goes before the news is shown.
    navigation_.MissionEnded();
    navigation_.ReadNextItem(ReaderFamily::kMemos);
    navigation_.Show(ScreenId::kReader);
    return;
  }
  PlaySound(context_, u"newday.wav");
  win::InvalidateRect(context_.main, kDateRect, true);
  RepaintTrays();
  navigation_.RepaintMap();
  navigation_.CloseSuspectDialog();
  navigation_.Show(ScreenId::kMap);
}

// Leaves the desk for the continue screen, or for the title once the mission is over.
void DeskBar::Options() {
  navigation_.LeaveScreens();
  context_.game.phase =
      context_.game.phase == GamePhase::kPlaying ? GamePhase::kContinue : GamePhase::kTitle;
  navigation_.CloseSuspectDialog();
  win::InvalidateRect(context_.main, std::nullopt, true);
  win::UpdateWindow(context_.main);
}

void DeskBar::Paint(DrawContext& dc) {
  const GameState& game = context_.game;
  DrawBitmap(dc, u"desk.bmp", 0, 240);
  DrawBitmap(dc, u"desk_globe.bmp", 0, 245);
  DrawBitmap(dc, u"desk_agent.bmp", 36, 245);
  DrawBitmap(dc, u"desk_newday.bmp", 144, 247);
  if (game.phase == GamePhase::kMissionOver) {
    // Options is the one way on from a finished mission: it stands out, named.
    DrawFramedRect(dc, kOptionsFrame);
    DrawTextAt(dc, kOptionsFrame.left + 5, kOptionsFrame.bottom - 14, u"Options", kDatePoints, 1);
  }
  DrawBitmap(dc, u"desk_options.bmp", 190, 245);
  DrawBitmap(dc, HasUnreadMemo(game.log) ? u"desk_memo.bmp" : u"desk_memo_empty.bmp", 72, 245);
  DrawBitmap(dc, HasUnreadDispatch(game.log) ? u"desk_dispatch.bmp" : u"desk_memo_empty.bmp", 108,
             245);
  CalendarDate date = DateParts(game.missionIndex, game.day);
  // Both centred on the calendar's page, the month clear of the dispatch tray's edge.
  DrawCentredTextAt(dc, kCalendarCentre, 243, date.day, kDatePoints, 0);
  DrawCentredTextAt(dc, kCalendarCentre, 253, date.month, kDatePoints, 0);
}

void DeskBar::Tap(win::Point point) {
  std::optional<DeskIcon> icon = IconAt(point.x);
  if (!icon) return;
  if (context_.game.phase == GamePhase::kMissionOver) {
    if (icon == DeskIcon::kOptions) Options();
    return;
  }
  switch (*icon) {
    case DeskIcon::kGlobe:
      navigation_.Show(ScreenId::kMap);
      break;
    case DeskIcon::kAgent:
      navigation_.OpenArrest();
      break;
    case DeskIcon::kMemoTray:
      navigation_.OpenReader(ReaderFamily::kMemos);
      break;
    case DeskIcon::kDispatchTray:
      navigation_.OpenReader(ReaderFamily::kDispatches);
      break;
    case DeskIcon::kNewDay:
      NewDay();
      break;
    case DeskIcon::kOptions:
      Options();
      break;
  }
}

}  // namespace morvane::ui
