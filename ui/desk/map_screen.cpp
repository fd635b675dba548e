#include "ui/desk/map_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/utf.h"
#include "game/in_sight.h"
#include "platform/win/window.h"
#include "ui/desk/icon_grids.h"
#include "ui/desk/person_cells.h"
#include "ui/layout/asset_manifest.h"
#include "ui/layout/map_layout.h"

namespace morvane::ui {
namespace {

// A location's point may lie anywhere on the map screen.
static_assert(layout::kMapScreen == gfx::Rect{0, 0, kMapScreenWidth, kMapScreenHeight});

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

// "1 person", "3 persons".
std::u16string Count(std::int32_t n, std::u16string_view one, std::u16string_view many) {
  return Utf8ToUtf16(std::to_string(n)) + u" " + std::u16string(n == 1 ? one : many);
}

}  // namespace

void MapScreen::Paint(DrawContext& dc) {
  const GamePhase phase = context_.game.phase;
  if (phase != GamePhase::kPlaying && phase != GamePhase::kMissionOver) return;
  DrawBitmap(dc, kCountries[context_.game.countryIndex].map, layout::kMapPicture.left,
             layout::kMapPicture.top);
  DrawBitmap(dc, layout::kFreeAgentsPicture.name.Utf16(), layout::kFreeAgentStrip.left,
             layout::kFreeAgentStrip.top);
  if (phase == GamePhase::kMissionOver) {
    PaintCaseClosed(dc);
    return;
  }
  const std::int32_t free = CountFreeAgents(context_.game.agents);
  for (std::int32_t i = 0; i < free; ++i) {
    DrawKeyedBitmap(dc, layout::kSmallAgentPicture.name.Utf16(), FreeAgentX(i),
                    layout::kFirstFreeAgent.y);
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
  PlaySound(context_, layout::kOpenProfileSound.Utf16());
  navigation_.OpenSuspectDialog(person);
}

// A face's target is its picture as drawn; it is activated where the hit test finds the same
// person, which differs from the drawn place only while a person with diggers alone takes a
// cell of the hit test that the paint leaves out.
void MapScreen::MakeOffer(win::Offer& offer) {
  const GameState& game = context_.game;
  std::u16string words = u"Map of ";
  words += kCountries[game.countryIndex].name;
  if (game.phase == GamePhase::kMissionOver) {
    offer.words = words + u". CASE CLOSED. Tap Options below to go on.";
    return;
  }
  if (game.phase != GamePhase::kPlaying) return;
  const std::vector<PersonCell> drawn = PersonCells(game, CellRule::kInSight);
  const std::vector<PersonCell> hit = PersonCells(game, CellRule::kWithDiggers);
  for (const PersonCell& cell : drawn) {
    // Every person drawn takes a cell of the hit test too.
    const auto same = std::find_if(hit.begin(), hit.end(),
                                   [&](const PersonCell& c) { return c.person == cell.person; });
    const gfx::Rect reached = layout::kCellPicture.Offset(same->corner.x, same->corner.y);
    offer.targets.push_back({.rect = layout::kCellPicture.Offset(cell.corner.x, cell.corner.y),
                             .label = std::u16string(game.PersonAt(cell.person).name.View()),
                             .tap = win::Point{(reached.left + reached.right) / 2,
                                               (reached.top + reached.bottom) / 2}});
  }
  const std::int32_t free = CountFreeAgents(game.agents);
  // The counts on a line of their own: they alone are said again as they change.
  words += u".\n" + Count(static_cast<std::int32_t>(drawn.size()), u"person", u"persons") +
           u" in sight, " + Count(free, u"free agent", u"free agents") + u".";
  offer.words = words;
}

// The map draws nothing from the random table, so a paint more changes no mission.
void MapScreen::GameChanged() {
  win::InvalidateRect(window_, std::nullopt, false);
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
