#pragma once

// Shared by the desk, map and suspect-dialog tests: the game states they start from, the
// scripts that load and save them, where the dialog's controls and the map's cells lie, and
// how to find what the shots show there.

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
#include "tests/e2e/e2e_support.h"
#include "tests/support/shipped_fonts.h"
#include "tests/support/shipped_game.h"
#include "tests/support/taps.h"
#include "ui/desk/person_cells.h"
#include "ui/layout/map_layout.h"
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

// Where the suspect dialog and its controls lie on the screen: the dialog opens at (48,48) of
// the map, which lies at (0,0).
inline constexpr gfx::Point kDialogCorner = layout::kSuspectDialogAt;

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

inline std::string CloseBoxTap() {
  gfx::Rect d = DialogRect();
  return Tap({d.right - 1 - win::kCaptionHeight / 2, d.top + 1 + win::kCaptionHeight / 2});
}

// The persons on the map, each with the corner of its icon's picture, as the map places them.
using MapCell = ui::PersonCell;

inline std::vector<MapCell> MapCells(const GameState& game) {
  return ui::PersonCells(game, ui::CellRule::kInSight);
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
  const gfx::Point corner = CellOf(game, person);
  return Tap(Centre(layout::kCellPicture.Offset(corner.x, corner.y)));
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
    const gfx::Rect cell = layout::kCellPicture.Offset(at.x, at.y);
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

// Where the small agent shows on the free-agent strip, its white see-through, left to right.
inline std::vector<gfx::Point> AgentIconsOnStrip(const gfx::Bitmap& shot) {
  const gfx::Bitmap agent = DataBitmap("smallagent.bmp");
  const gfx::Rect& strip = layout::kFreeAgentStrip;
  std::vector<gfx::Point> found;
  for (int x = strip.left; x + agent.Width() <= strip.right; ++x) {
    for (int y = strip.top; y + agent.Height() <= strip.bottom; ++y) {
      bool shows = true;
      for (int ay = 0; shows && ay < agent.Height(); ++ay) {
        for (int ax = 0; shows && ax < agent.Width(); ++ax) {
          const gfx::Color c = agent.At(ax, ay);
          shows = c == gfx::kWhite || shot.At(x + ax, y + ay) == c;
        }
      }
      if (shows) found.push_back({x, y});
    }
  }
  return found;
}

// Whether the strip shows `free` agent icons in a row from the first place, a step apart, on
// the strip's picture, which shows wherever no icon's ink lies.
inline bool ShowsStrip(const gfx::Bitmap& shot, int free) {
  std::vector<gfx::Point> row;
  for (int i = 0; i < free; ++i) {
    row.push_back(
        {layout::kFirstFreeAgent.x + layout::kFreeAgentStep * i, layout::kFirstFreeAgent.y});
  }
  if (AgentIconsOnStrip(shot) != row) return false;
  const gfx::Bitmap picture = DataBitmap("freeagents.bmp");
  const gfx::Bitmap agent = DataBitmap("smallagent.bmp");
  const gfx::Rect& strip = layout::kFreeAgentStrip;
  for (int y = strip.top; y < strip.bottom; ++y) {
    for (int x = strip.left; x < strip.right; ++x) {
      const bool ink = std::any_of(row.begin(), row.end(), [&](gfx::Point at) {
        return agent.Bounds().Offset(at.x, at.y).Contains({x, y}) &&
               agent.At(x - at.x, y - at.y) != gfx::kWhite;
      });
      if (!ink && shot.At(x, y) != picture.At(x - strip.left, y - strip.top)) return false;
    }
  }
  return true;
}

// A test that starts the program on a mission built with the model.
class DeskTest : public E2eTest {
 protected:
  // Writes `state` as a saved mission and runs the script after loading it from the title. The
  // program starts afresh: with no mission kept in the resume slot by the run before.
  RunResult RunFrom(const GameState& state, const std::string& script) {
    EXPECT_TRUE(SaveMissionTo(state, Saves() / "start.VQM"));
    std::filesystem::remove(Saves() / "resume.VQM");
    return Run(LoadFromTitle("start.VQM") + script);
  }
};

}  // namespace morvane::testing
