#include "ui/desk/map_screen.h"

#include <array>
#include <vector>

#include "ui/suspect/suspect_dialog.h"

namespace morvane::ui {
namespace {

constexpr int kFreeAgentStripTop = 220;
constexpr int kFirstFreeAgentX = 40;
constexpr int kFreeAgentStep = 12;
constexpr int kFreeAgentY = 224;

// Each location lays its persons out in rows of five cells from its map position.
constexpr int kCellsPerRow = 5;
constexpr int kCellStepX = 17;
constexpr int kCellStepY = 22;
constexpr int kPictureWidth = 16;
constexpr int kPictureHeight = 21;

// Who takes a cell: the paint draws persons who are watched or were seen today; the hit test
// also counts persons with diggers only, who exist only while a suspect dialog is open.
enum class InSight { kWatched, kAnyAgent };

struct PersonCell {
  std::int32_t person;
  gfx::Point corner;  // the top-left corner of the icon's picture area
};

bool TakesCell(const GameState& game, const Person& person, InSight rule) {
  std::int32_t agents = CountWatchers(game.agents, person);
  if (rule == InSight::kAnyAgent) agents += CountDiggers(game.agents, person);
  return agents > 0 || person.seenToday != 0;
}

// The persons in sight in index order, each in the next free cell of its location.
std::vector<PersonCell> PersonCells(const GameState& game, InSight rule) {
  std::array<int, kLocationCount> taken{};
  std::vector<PersonCell> cells;
  for (std::int32_t id = 0; id < kPersonCount; ++id) {
    const Person& person = game.PersonAt(id);
    if (!TakesCell(game, person, rule)) continue;
    const Location& location = game.locations[person.location];
    const int k = taken[person.location]++;
    cells.push_back({id,
                     {location.x + kCellStepX * (k % kCellsPerRow),
                      location.y + kCellStepY * (k / kCellsPerRow)}});
  }
  return cells;
}

}  // namespace

void PaintMap(App& app, DrawContext& dc) {
  DrawBitmap(dc, kCountries[app.game.countryIndex].map, 0, 0);
  DrawBitmap(dc, u"freeagents.bmp", 0, kFreeAgentStripTop);
  const std::int32_t free = CountFreeAgents(app.game.agents);
  for (std::int32_t i = 0; i < free; ++i) {
    DrawKeyedBitmap(dc, u"smallagent.bmp", kFirstFreeAgentX + kFreeAgentStep * i, kFreeAgentY);
  }
  for (const PersonCell& cell : PersonCells(app.game, InSight::kWatched)) {
    const auto [x, y] = cell.corner;
    DrawFramedRect(dc, {x - 1, y - 1, x + kPictureWidth + 1, y + kPictureHeight + 1});
    DrawBitmap(dc, app.game.PersonAt(cell.person).mapIcon, x, y);
  }
}

void MapTap(App& app, win::Point point) {
  // Closing first puts the dialog's agents to work, so its person is in sight for the hit test.
  CloseSuspectDialog(app);
  const std::int32_t person = MapHitTest(app, point);
  if (person < 0) return;
  PlaySound(app, u"open_profile.wav");
  OpenSuspectDialog(app, person);
}

std::int32_t MapHitTest(const App& app, win::Point point) {
  for (const PersonCell& cell : PersonCells(app.game, InSight::kAnyAgent)) {
    const auto [x, y] = cell.corner;
    if (gfx::Rect{x, y, x + kPictureWidth, y + kPictureHeight}.Contains(point)) {
      return cell.person;
    }
  }
  return -1;
}

}  // namespace morvane::ui
