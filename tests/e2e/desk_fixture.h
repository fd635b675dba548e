#pragma once

// Shared by the desk, map and suspect-dialog tests: the game states they start from, the
// scripts that load and save them, where the dialog's controls and the map's cells lie, and
// what the shots should show there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bmp_file.h"
#include "platform/gfx/font.h"
#include "platform/gfx/surface.h"
#include "platform/win/dialog.h"
#include "save/saved_mission.h"
#include "tests/e2e/desk_taps.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/shipped_fonts.h"
#include "tests/support/shipped_game.h"
#include "ui/suspect/suspect_template.h"

namespace morvane::testing {

inline DataFolder BuiltData() {
  return DataFolder(MORVANE_TEST_DATA_DIR);
}

// The mission the program holds after start-up: mission 0 built from cursor 800. A loaded
// mission is rebuilt from here, so the random cursor of a loaded game follows from it.
inline std::unique_ptr<GameState> StartUpGame() {
  auto game = ShippedGame(BuiltData());
  SetCursor(game->random, 800);
  GenerateMission(*game);
  return game;
}

// Mission 0 as the mission select starts it.
inline std::unique_ptr<GameState> FirstMission() {
  auto game = ShippedGame(BuiltData());
  StartMission(*game, 0);
  return game;
}

// What the program holds after loading the saved file of `state`.
inline std::unique_ptr<GameState> Loaded(const GameState& state) {
  auto game = StartUpGame();
  EXPECT_TRUE(LoadMissionText(*game, SavedMissionText(state)));
  game->phase = GamePhase::kPlaying;
  return game;
}

// Script lines made for a test.
inline std::string TapAt(gfx::Point p) {
  return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}
// From the title or the continue screen.
inline std::string LoadFromTitle(const std::string& file) {
  return "tap 120 190\ndialog " + file + "\n";
}
// Leaves play through the options icon, then saves from the screen it leads to.
inline std::string LeaveAndSave(const std::string& file) {
  return "tap 210 280\ntap 120 210\ndialog " + file + "\n";
}

// Where the suspect dialog and its controls lie on the screen: the dialog opens at (48,48) of
// the map, which lies at (0,0).
inline constexpr gfx::Point kDialogCorner{48, 48};

inline gfx::Rect DialogRect() {
  const auto& t = ui::kSuspectDialogTemplate;
  gfx::Rect inner =
      win::DialogUnitsToPixels(win::BaseUnitsOf(testing::ShippedFonts(), t), 0, 0, t.cx, t.cy);
  return gfx::Rect{0, 0, inner.Width() + 2, inner.Height() + win::kCaptionHeight + 2}.Offset(
      kDialogCorner.x, kDialogCorner.y);
}

inline gfx::Rect DialogControl(int id) {
  const auto& t = ui::kSuspectDialogTemplate;
  for (const win::DialogItem& item : t.items) {
    if (item.id != id) continue;
    return win::DialogUnitsToPixels(win::BaseUnitsOf(testing::ShippedFonts(), t), item.x, item.y,
                                    item.cx, item.cy)
        .Offset(kDialogCorner.x + 1, kDialogCorner.y + 1 + win::kCaptionHeight);
  }
  ADD_FAILURE() << "no control " << id;
  return {};
}

inline gfx::Rect CaptionText() {
  gfx::Rect d = DialogRect();
  return {d.left + 2, d.top + 1, d.right - 3 - win::kCaptionHeight,
          d.top + 1 + win::kCaptionHeight};
}

inline gfx::Point Centre(const gfx::Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline std::string CloseBoxTap() {
  gfx::Rect d = DialogRect();
  return TapAt({d.right - 1 - win::kCaptionHeight / 2, d.top + 1 + win::kCaptionHeight / 2});
}

// The icon cells of a map where no two icons would cover each other: persons with a watcher or
// seen today, in index order, each in the next cell of its location, rows of five; a grid
// whose framed last row would pass the free-agent strip's top (y 220) is lifted until it
// clears it. Crowded maps move grids; their tests find the faces on the shot.
struct MapCell {
  std::int32_t person;
  gfx::Point corner;
};

inline bool OnTheMap(const GameState& game, const Person& p) {
  return CountWatchers(game.agents, p) > 0 || p.seenToday;
}

inline std::vector<MapCell> MapCells(const GameState& game) {
  std::array<int, kLocationCount> count{};
  for (std::int32_t id = 0; id < kPersonCount; ++id) {
    if (OnTheMap(game, game.PersonAt(id))) ++count[game.PersonAt(id).location];
  }
  std::array<int, kLocationCount> taken{};
  std::vector<MapCell> cells;
  for (std::int32_t id = 0; id < kPersonCount; ++id) {
    const Person& p = game.PersonAt(id);
    if (!OnTheMap(game, p)) continue;
    const Location& at = game.locations[p.location];
    const int rows = (count[p.location] + 4) / 5;
    const int top = std::min(at.y, 220 - 22 * rows);
    const int k = taken[p.location]++;
    cells.push_back({id, {at.x + 17 * (k % 5), top + 22 * (k / 5)}});
  }
  return cells;
}

inline gfx::Point CellOf(const GameState& game, std::int32_t person) {
  for (const MapCell& cell : MapCells(game)) {
    if (cell.person == person) return cell.corner;
  }
  ADD_FAILURE() << "person " << person << " has no cell";
  return {};
}

// A tap in the middle of a person's icon.
inline std::string TapPerson(const GameState& game, std::int32_t person) {
  gfx::Point c = CellOf(game, person);
  return TapAt({c.x + 8, c.y + 10});
}

// The persons of a location, in index order.
inline std::vector<std::int32_t> PersonsAt(const GameState& game, std::int32_t location) {
  std::vector<std::int32_t> ids;
  for (std::int32_t id = 0; id < kPersonCount; ++id) {
    if (game.PersonAt(id).location == location) ids.push_back(id);
  }
  return ids;
}

// A person whose icon, as the only one of its location, lies clear of the open dialog, so
// that it can be tapped while the dialog is open.
inline std::int32_t PersonClearOfTheDialog(const GameState& game) {
  gfx::Rect dialog = DialogRect();
  for (std::int32_t location = 1; location < kLocationCount; ++location) {
    const Location& at = game.locations[location];
    gfx::Rect cell{at.x, at.y, at.x + 16, at.y + 21};
    if (cell.Intersect(dialog).Empty() && !PersonsAt(game, location).empty()) {
      return PersonsAt(game, location).front();
    }
  }
  ADD_FAILURE() << "no location lies clear of the dialog";
  return 0;
}

// Pixels.
inline gfx::Bitmap DataBitmap(std::string_view name) {
  auto bitmap = gfx::LoadBmpFile(std::filesystem::path(MORVANE_TEST_DATA_DIR) / name);
  EXPECT_TRUE(bitmap) << name;
  return bitmap.value_or(gfx::Bitmap(1, 1));
}

inline std::vector<gfx::Color> PixelsIn(const gfx::Bitmap& shot, const gfx::Rect& r) {
  std::vector<gfx::Color> pixels;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) pixels.push_back(shot.At(x, y));
  }
  return pixels;
}

inline bool IsDark(gfx::Color c) {
  return ((c >> 16) & 0xff) < 160 && ((c >> 8) & 0xff) < 160 && (c & 0xff) < 160;
}

inline bool HasInk(const gfx::Bitmap& shot, const gfx::Rect& r) {
  for (gfx::Color c : PixelsIn(shot, r)) {
    if (c != gfx::kWhite) return true;
  }
  return false;
}

// The runs of rows holding dark pixels: the lines of text in a box.
inline int TextLines(const gfx::Bitmap& shot, const gfx::Rect& r) {
  int lines = 0;
  bool inLine = false;
  for (int y = r.top; y < r.bottom; ++y) {
    bool dark = false;
    for (int x = r.left; x < r.right; ++x) dark = dark || IsDark(shot.At(x, y));
    if (dark && !inLine) ++lines;
    inLine = dark;
  }
  return lines;
}

// Whether the shot shows `picture` at `at`, as far as `clip` lets it through.
inline bool ShowsPicture(const gfx::Bitmap& shot, gfx::Point at, const gfx::Bitmap& picture,
                         const gfx::Rect& clip) {
  gfx::Rect area =
      gfx::Rect{at.x, at.y, at.x + picture.Width(), at.y + picture.Height()}.Intersect(clip);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (shot.At(x, y) != picture.At(x - at.x, y - at.y)) return false;
    }
  }
  return !area.Empty();
}

// The free-agent strip, (0,220) to (240,240) of the map, with `free` agent icons on it.
inline gfx::Bitmap ExpectedStrip(int free) {
  gfx::Bitmap strip = DataBitmap("freeagents.bmp");
  gfx::Bitmap agent = DataBitmap("smallagent.bmp");
  for (int i = 0; i < free; ++i) {
    for (int y = 0; y < agent.Height() && 4 + y < strip.Height(); ++y) {
      for (int x = 0; x < agent.Width() && 40 + 12 * i + x < strip.Width(); ++x) {
        if (agent.At(x, y) != gfx::kWhite) strip.Set(40 + 12 * i + x, 4 + y, agent.At(x, y));
      }
    }
  }
  return strip;
}

inline bool ShowsStrip(const gfx::Bitmap& shot, int free) {
  return ShowsPicture(shot, {0, 220}, ExpectedStrip(free), {0, 220, 240, 240});
}

// A test that starts the program on a mission built with the model.
class DeskTest : public E2eTest {
 protected:
  // Writes `state` as a saved mission and runs the script after loading it from the title.
  RunResult RunFrom(const GameState& state, const std::string& script) {
    EXPECT_TRUE(SaveMissionTo(state, Saves() / "start.VQM"));
    return Run(LoadFromTitle("start.VQM") + script);
  }
};

}  // namespace morvane::testing
