#include "ui/desk/desk_bar.h"

#include "game/daily_routine.h"
#include "platform/win/window.h"
#include "ui/arrest/arrest_screen.h"
#include "ui/reader/reader_screen.h"
#include "ui/suspect/suspect_dialog.h"

namespace morvane::ui {

namespace {

// The date on the calendar, repainted on a new day.
constexpr gfx::Rect kDateRect{140, 240, 200, 270};
// The map above its free-agent strip.
constexpr gfx::Rect kMapAboveStrip{0, 0, 240, 220};

constexpr int kDatePoints = 7;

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

void OpenReader(App& app, ReaderFamily family) {
  ShowScreen(app, app.screens.reader);
  ShowNextItem(app, family);
}

// A new day: everybody acts; then either the attack's news, or the next morning on the map.
void NewDay(App& app) {
  GameState& game = app.game;
  RunDay(game);
  if (game.phase == GamePhase::kMissionOver) {
    ShowNextItem(app, ReaderFamily::kMemos);
    ShowScreen(app, app.screens.reader);
    return;
  }
  PlaySound(app, u"newday.wav");
  CloseDay(game);
  win::InvalidateRect(app.screens.main, kDateRect, true);
  win::InvalidateRect(app.screens.main, kMemoTrayRect, true);
  win::InvalidateRect(app.screens.main, kDispatchTrayRect, false);
  win::InvalidateRect(app.screens.map, kMapAboveStrip, false);
  win::UpdateWindow(app.screens.map);
  CloseSuspectDialog(app);
  ShowScreen(app, app.screens.map);
}

// Leaves the desk for the continue screen, or for the title once the mission is over.
void Options(App& app) {
  HideAllScreens(app);
  app.currentScreen = {};
  app.game.phase = app.game.phase == GamePhase::kPlaying ? GamePhase::kContinue : GamePhase::kTitle;
  CloseSuspectDialog(app);
  win::InvalidateRect(app.screens.main, std::nullopt, true);
  win::UpdateWindow(app.screens.main);
}

}  // namespace

void PaintDeskBar(App& app, DrawContext& dc) {
  const GameState& game = app.game;
  DrawBitmap(dc, u"desk.bmp", 0, 240);
  DrawBitmap(dc, u"desk_globe.bmp", 0, 245);
  DrawBitmap(dc, u"desk_agent.bmp", 36, 245);
  DrawBitmap(dc, u"desk_newday.bmp", 144, 247);
  DrawBitmap(dc, u"desk_options.bmp", 190, 245);
  DrawBitmap(dc, HasUnreadMemo(game.log) ? u"desk_memo.bmp" : u"desk_memo_empty.bmp", 72, 245);
  DrawBitmap(dc, HasUnreadDispatch(game.log) ? u"desk_dispatch.bmp" : u"desk_memo_empty.bmp", 108,
             245);
  CalendarDate date = DateParts(game.missionIndex, game.day);
  DrawTextAt(dc, 154, 243, date.day, kDatePoints, 0);
  // The month name is set further left the longer it is.
  DrawTextAt(dc, (80 - static_cast<int>(date.month.Length())) * 2, 253, date.month, kDatePoints, 0);
}

void DeskTap(App& app, win::Point point) {
  std::optional<DeskIcon> icon = IconAt(point.x);
  if (!icon) return;
  if (app.game.phase == GamePhase::kMissionOver) {
    if (icon == DeskIcon::kOptions) Options(app);
    return;
  }
  switch (*icon) {
    case DeskIcon::kGlobe:
      ShowScreen(app, app.screens.map);
      break;
    case DeskIcon::kAgent:
      ShowScreen(app, app.screens.arrest);
      FillNameSelectors(app);
      break;
    case DeskIcon::kMemoTray:
      OpenReader(app, ReaderFamily::kMemos);
      break;
    case DeskIcon::kDispatchTray:
      OpenReader(app, ReaderFamily::kDispatches);
      break;
    case DeskIcon::kNewDay:
      NewDay(app);
      break;
    case DeskIcon::kOptions:
      Options(app);
      break;
  }
}

}  // namespace morvane::ui
