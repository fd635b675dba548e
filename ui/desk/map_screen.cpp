#include "ui/desk/map_screen.h"

#include <array>

#include "game/in_sight.h"
#include "platform/win/window.h"
#include "ui/desk/icon_grids.h"
#include "ui/desk/person_cells.h"
#include "ui/layout/map_layout.h"

namespace morvane::ui {
namespace {

// A location's point may lie anywhere on the map screen.
static_assert(layout::kMapScreen == gfx::Rect{0, 0, kMapScreenWidth, kMapScreenHeight});

// What a change of one free agent's icon repaints from the left of that icon's place.
constexpr int kFreeAgentRepaintWidth = 20;
constexpr int kFreeAgentRepaintBottom = 250;

// The stamp of a finished mission, a double frame across the map's middle.
constexpr gfx::Rect kStampOuter{18, 88, 222, 148};
constexpr gfx::Rect kStampInner{20, 90, 220, 146};
constexpr int kStampPoints = 16;
constexpr int kStampNotePoints = 8;

// Where the icon of free agent `i` stands on the strip.
int FreeAgentX(std::int32_t i) {
  return layout::kFirstFreeAgent.x + layout::kFreeAgentStep * i;
}

// A grid that had to move away from its location is tied to the location's marker by a line.
void PaintLeaders(DrawContext& dc, const GameState& game) {
  const IconCounts counts = CountIcons(game, CellRule::kInSight);
  const std::array<IconGrid, kLocationCount> grids = PlaceIconGrids(game.locations, counts);
  for (std::int32_t place = 0; place < kLocationCount; ++place) {
    if (counts[place] == 0) continue;
    if (auto leader = LeaderOf(game.locations[place], grids[place], counts[place])) {
      DrawLine(dc, leader->from, leader->to);
    }
  }
}

// A finished mission's map carries a stamp across its middle, and no persons to tap.
void PaintCaseClosed(DrawContext& dc) {
  DrawFramedRect(dc, kStampOuter);
  DrawFramedRect(dc, kStampInner);
  const int centre = (kStampInner.left + kStampInner.right) / 2;
  DrawCentredTextAt(dc, centre, kStampInner.top + 6, u"CASE CLOSED", kStampPoints, 1);
  DrawCentredTextAt(dc, centre, kStampInner.top + 32, u"Tap Options below to go on",
                    kStampNotePoints, 0);
}

}  // namespace

void MapScreen::Paint(DrawContext& dc) {
  const GamePhase phase = context_.game.phase;
  if (phase != GamePhase::kPlaying && phase != GamePhase::kMissionOver) return;
  DrawBitmap(dc, kCountries[context_.game.countryIndex].map, layout::kMapPicture.left,
             layout::kMapPicture.top);
  DrawBitmap(dc, u"freeagents.bmp", layout::kFreeAgentStrip.left, layout::kFreeAgentStrip.top);
  if (phase == GamePhase::kMissionOver) {
    PaintCaseClosed(dc);
    return;
  }
  const std::int32_t free = CountFreeAgents(context_.game.agents);
  for (std::int32_t i = 0; i < free; ++i) {
    DrawKeyedBitmap(dc, u"smallagent.bmp", FreeAgentX(i), layout::kFirstFreeAgent.y);
  }
  PaintLeaders(dc, context_.game);
  for (const PersonCell& cell : PersonCells(context_.game, CellRule::kInSight)) {
    const auto [x, y] = cell.corner;
    DrawFramedRect(dc, {x - 1, y - 1, x + layout::kCellPicture.right + 1,
                        y + layout::kCellPicture.bottom + 1});
    DrawBitmap(dc, context_.game.PersonAt(cell.person).mapIcon, x, y);
  }
}

void MapScreen::Tap(win::Point point) {
  if (context_.game.phase != GamePhase::kPlaying) return;
  // Closing first puts the dialog's agents to work, so its person is in sight for the hit test.
  navigation_.CloseSuspectDialog();
  const std::int32_t person = HitTest(point);
  if (person < 0) return;
  PlaySound(context_, u"open_profile.wav");
  navigation_.OpenSuspectDialog(person);
}

void MapScreen::Repaint() {
  win::InvalidateRect(window_, std::nullopt, false);
  win::UpdateWindow(window_);
}

void MapScreen::RepaintFreeAgents(bool returned) {
  const std::int32_t free = CountFreeAgents(context_.game.agents);
  // The icon that came back is the last one; one that went away leaves the place after it.
  const std::int32_t changed = returned ? free - 1 : free;
  win::InvalidateRect(window_,
                      gfx::Rect{FreeAgentX(changed), layout::kFirstFreeAgent.y,
                                FreeAgentX(free) + kFreeAgentRepaintWidth, kFreeAgentRepaintBottom},
                      true);
}

std::int32_t MapScreen::HitTest(win::Point point) const {
  // No two icons cover each other, so at most one lies under the point.
  for (const PersonCell& cell : PersonCells(context_.game, CellRule::kWithDiggers)) {
    if (layout::kCellPicture.Offset(cell.corner.x, cell.corner.y).Contains(point))
      return cell.person;
  }
  return -1;
}

}  // namespace morvane::ui
