#include <gtest/gtest.h>

#include <optional>

#include "base/utf.h"
#include "game/in_sight.h"
#include "tests/e2e/desk_fixture.h"
#include "ui/desk/icon_grids.h"

namespace morvane::testing {
namespace {

using Strings = std::vector<std::string>;

using MapScreenTest = DeskTest;

// A cell's picture on the shot, from its corner.
gfx::Rect PictureAt(gfx::Point corner) {
  return layout::kCellPicture.Offset(corner.x, corner.y);
}

// Whether the cell is framed: black one pixel outside its picture's corners.
bool FramedAt(const gfx::Bitmap& shot, gfx::Point corner) {
  const gfx::Rect r = PictureAt(corner);
  return shot.At(r.left - 1, r.top - 1) == gfx::kBlack && shot.At(r.right, r.bottom) == gfx::kBlack;
}

// Whether the shot shows the person's map icon whole in the cell at `corner`.
bool ShowsIcon(const gfx::Bitmap& shot, gfx::Point corner, const Person& person) {
  return ShowsPicture(shot, corner, DataBitmap(Utf16ToUtf8(person.mapIcon)), PictureAt(corner));
}

// Whether the open dialog's portrait is the person's.
bool ShowsPortraitOf(const gfx::Bitmap& shot, const Person& person) {
  const gfx::Rect portrait = DialogControl(ui::kPortrait);
  const gfx::Bitmap face = DataBitmap(Utf16ToUtf8(person.portrait));
  const gfx::Rect inside = face.Bounds().Offset(portrait.left + 1, portrait.top + 1);
  return ShowsPicture(shot, {inside.left, inside.top}, face, inside);
}

// Every person in sight has exactly one icon: framed, whole, on the map picture and clear of
// every other icon; and a tap on it opens that person.
TEST_F(MapScreenTest, EveryPersonInSightHasOneIconThatOpensThem) {
  auto state = StartUpGame();
  for (std::int32_t id = 0; id < kPersonCount; id += 9) state->PersonAt(id).seenToday = 1;
  const std::vector<MapCell> cells = MapCells(*state);
  std::vector<std::int32_t> inSight, drawn;
  for (std::int32_t id = 0; id < kPersonCount; ++id) {
    if (InSight(*state, state->PersonAt(id))) inSight.push_back(id);
  }
  for (const MapCell& cell : cells) drawn.push_back(cell.person);
  ASSERT_GE(inSight.size(), 2u);
  EXPECT_EQ(drawn, inSight);

  std::string script = "shot map.png\n";
  for (const MapCell& cell : cells) {
    script += TapPerson(*state, cell.person) + "shot open" + std::to_string(cell.person) +
              ".png\n" + CloseBoxTap();
  }
  auto run = RunFrom(*state, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const gfx::Bitmap map = Shot("map.png");
  for (const MapCell& cell : cells) {
    SCOPED_TRACE(cell.person);
    const gfx::Rect picture = PictureAt(cell.corner);
    EXPECT_EQ(picture.Intersect(layout::kIconArea), picture);
    EXPECT_TRUE(FramedAt(map, cell.corner));
    EXPECT_TRUE(ShowsIcon(map, cell.corner, state->PersonAt(cell.person)));
    for (const MapCell& other : cells) {
      EXPECT_TRUE(other.person == cell.person ||
                  picture.Intersect(PictureAt(other.corner)).Empty());
    }
    EXPECT_TRUE(ShowsPortraitOf(Shot("open" + std::to_string(cell.person) + ".png"),
                                state->PersonAt(cell.person)));
  }
}

TEST_F(MapScreenTest, FreeAgentStripShowsOneIconPerFreeAgent) {
  auto allFree = StartUpGame();
  allFree->agents = AgentPool{};
  auto run = RunFrom(*allFree, "shot map.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(ShowsStrip(Shot("map.png"), 16));
  EXPECT_FALSE(ShowsStrip(Shot("map.png"), 15));

  auto noneFree = StartUpGame();
  noneFree->agents = AgentPool{};
  for (std::int32_t id = 0; id < 4; ++id)
    AssignWatchers(noneFree->agents, noneFree->PersonAt(id), 4);
  run = RunFrom(*noneFree, "shot map.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(ShowsStrip(Shot("map.png"), 0));
}

TEST_F(MapScreenTest, SevenPersonsAtOneLocationFillTwoRowsAndTheSixthCanBeOpened) {
  auto state = StartUpGame();
  state->agents = AgentPool{};
  const std::int32_t location = 1;
  std::vector<std::int32_t> seven = PersonsAt(*state, location);
  ASSERT_GE(seven.size(), 7u);
  seven.resize(7);
  for (std::int32_t id : seven) AssignWatchers(state->agents, state->PersonAt(id), 1);

  const std::int32_t sixth = seven[5];
  auto run = RunFrom(*state, "shot map.png\n" + TapPerson(*state, sixth) + "shot open.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), (Strings{"click.wav", "open_profile.wav"}));

  // Rows of five from the location's point, a cell's step apart.
  const gfx::Bitmap map = Shot("map.png");
  const Location& at = state->locations[location];
  for (int k = 0; k < 7; ++k) {
    const gfx::Point corner{at.x + layout::kCellStep.x * (k % 5),
                            at.y + layout::kCellStep.y * (k / 5)};
    SCOPED_TRACE(k);
    EXPECT_TRUE(FramedAt(map, corner));
    EXPECT_TRUE(ShowsIcon(map, corner, state->PersonAt(seven[k])));
  }

  // The dialog shows the sixth person's whole portrait inside the portrait's border: the
  // control takes the picture's size.
  EXPECT_TRUE(ShowsPortraitOf(Shot("open.png"), state->PersonAt(sixth)));
}

// Where on the shot a picture shows whole, searched over the map above the strip; the first
// place from the top left, or nothing.
std::optional<gfx::Point> FindWhole(const gfx::Bitmap& shot, const gfx::Bitmap& picture) {
  const gfx::Rect& area = layout::kMapPicture;
  for (int y = area.top; y + picture.Height() <= area.bottom; ++y) {
    for (int x = area.left; x + picture.Width() <= area.right; ++x) {
      if (ShowsPicture(shot, {x, y}, picture, {x, y, x + picture.Width(), y + picture.Height()})) {
        return gfx::Point{x, y};
      }
    }
  }
  return std::nullopt;
}

// Berlin and Dresden lie close: Berlin's third row would cover Dresden's faces. A player
// looks at the crowded map, finds every face whole, and each one opens its own person.
TEST_F(MapScreenTest, OnACrowdedMapEveryFaceIsWholeAndOpensItsPerson) {
  constexpr std::int32_t kGermanyMission = 4, kBerlin = 0, kHamburg = 1, kDresden = 5;
  auto state = ShippedGame(BuiltData());
  ASSERT_TRUE(StartMission(*state, kGermanyMission));
  state->agents = AgentPool{};
  std::vector<std::int32_t> shown;
  for (std::int32_t id = 0; id < kPersonCount; ++id) {
    Person& p = state->PersonAt(id);
    p.seenToday = id < 24;
    if (id >= 24) continue;
    p.location = id < 12 ? kBerlin : id < 19 ? kDresden : kHamburg;
    if (id % 4 == 0) AssignWatchers(state->agents, p, 1);
    shown.push_back(id);
  }

  // In rows of five from their towns, Berlin's faces would cover Dresden's.
  auto rowsOfFive = [&](std::int32_t town, int count) {
    const Location& at = state->locations[town];
    std::vector<gfx::Rect> pictures;
    for (int k = 0; k < count; ++k) {
      pictures.push_back(PictureAt(ui::CellCorner({{at.x, at.y}, layout::kUsualColumns}, k)));
    }
    return pictures;
  };
  bool covered = false;
  for (const gfx::Rect& berlin : rowsOfFive(kBerlin, 12)) {
    for (const gfx::Rect& dresden : rowsOfFive(kDresden, 7)) {
      covered = covered || !berlin.Intersect(dresden).Empty();
    }
  }
  ASSERT_TRUE(covered);

  auto run = RunFrom(*state, "shot map.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const gfx::Bitmap map = Shot("map.png");
  std::string script = "shot map.png\n";
  for (std::int32_t id : shown) {
    const gfx::Bitmap icon = DataBitmap(Utf16ToUtf8(state->PersonAt(id).mapIcon));
    std::optional<gfx::Point> at = FindWhole(map, icon);
    ASSERT_TRUE(at) << "person " << id << " is not whole on the map";
    script += Tap({at->x + icon.Width() / 2, at->y + icon.Height() / 2}) + "shot open" +
              std::to_string(id) + ".png\n" + CloseBoxTap();
  }

  run = RunFrom(*state, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Same(Shot("map.png"), map));
  Strings sounds{"click.wav"};
  sounds.insert(sounds.end(), shown.size(), "open_profile.wav");
  EXPECT_EQ(Sounds(run), sounds);
  for (std::int32_t id : shown) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(ShowsPortraitOf(Shot("open" + std::to_string(id) + ".png"), state->PersonAt(id)));
  }
}

// Marseille lies low on the map: its third row would reach into the free-agent strip, so the
// grid is lifted, every face stays clear of the strip, and the last one opens.
TEST_F(MapScreenTest, AFullGridLowOnTheMapIsLiftedClearOfTheFreeAgentStrip) {
  constexpr std::int32_t kMarseille = 3;
  auto state = StartUpGame();
  state->agents = AgentPool{};
  for (std::int32_t id = 0; id < kPersonCount; ++id) {
    state->PersonAt(id).seenToday = id < 11;
    if (id < 11) state->PersonAt(id).location = kMarseille;
  }
  auto run = RunFrom(*state, "shot map.png\n" + TapPerson(*state, 10) + "control 1001\n" +
                                 LeaveAndSave("after.VQM"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const gfx::Bitmap map = Shot("map.png");
  for (std::int32_t id = 0; id < 11; ++id) {
    SCOPED_TRACE(id);
    const gfx::Point corner = CellOf(*state, id);
    EXPECT_LT(PictureAt(corner).bottom, layout::kFreeAgentStrip.top);  // the frame too
    EXPECT_TRUE(FramedAt(map, corner));
    EXPECT_TRUE(ShowsIcon(map, corner, state->PersonAt(id)));
  }
  auto expected = Loaded(*state);
  Person& opened = expected->PersonAt(10);
  AssignWatchers(expected->agents, opened, 1);
  Redistribute(expected->agents, opened, static_cast<ActivityMode>(opened.activityMode));
  EXPECT_EQ(SavedFile("after.VQM"), SavedMissionText(*expected));
}

TEST_F(MapScreenTest, TapOutsideEveryIconOpensNothing) {
  auto state = StartUpGame();
  // Just right of and just below the first icon's picture, on its frame.
  const gfx::Rect picture = PictureAt(MapCells(*state).front().corner);
  auto run = RunFrom(
      *state, Tap({picture.right, Centre(picture).y}) + Tap({Centre(picture).x, picture.bottom}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), Strings{"click.wav"});
}

TEST_F(MapScreenTest, TapOnThePersonOfTheOpenDialogOpensItAfresh) {
  auto state = StartUpGame();
  const std::int32_t person = PersonClearOfTheDialog(*state);
  AssignWatchers(state->agents, state->PersonAt(person), 1);
  const std::string tap = TapPerson(*state, person);
  auto run = RunFrom(
      *state, tap + "shot first.png\ncontrol 1008\nshot dossier.png\n" + tap + "shot again.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), (Strings{"click.wav", "open_profile.wav", "open_profile.wav"}));
  const gfx::Rect dialog = DialogRect();
  EXPECT_NE(PixelsIn(Shot("first.png"), dialog), PixelsIn(Shot("dossier.png"), dialog));
  EXPECT_EQ(PixelsIn(Shot("first.png"), dialog), PixelsIn(Shot("again.png"), dialog));
}

// A person whose last watcher was taken away and who was given a digger in the open dialog is
// out of sight until the dialog closes and sets the digger watching.
TEST_F(MapScreenTest, APersonWithOnlyADiggerIsDrawnOnlyOnceTheDialogHasClosed) {
  auto state = StartUpGame();
  const std::int32_t person = PersonClearOfTheDialog(*state);
  AssignWatchers(state->agents, state->PersonAt(person), 1);
  state->PersonAt(person).seenToday = 0;
  const gfx::Point corner = CellOf(*state, person);
  const std::string tap = TapPerson(*state, person);
  const std::string repaintMap = std::string(kOpenArrest) + kOpenMap;
  auto run =
      RunFrom(*state, tap + "control 1002\ncontrol 1001\n" + repaintMap + "shot digger.png\n" +
                          tap + repaintMap + "shot watcher.png\n" + LeaveAndSave("after.VQM"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), (Strings{"click.wav", "open_profile.wav", "click.wav", "click.wav",
                                  "open_profile.wav", "click.wav", "click.wav"}));

  EXPECT_FALSE(ShowsIcon(Shot("digger.png"), corner, state->PersonAt(person)));
  EXPECT_TRUE(ShowsIcon(Shot("watcher.png"), corner, state->PersonAt(person)));

  auto expected = Loaded(*state);
  Person& p = expected->PersonAt(person);
  ReleaseAgents(expected->agents, p, 1);
  AssignDiggers(expected->agents, p, 1);
  Redistribute(expected->agents, p, static_cast<ActivityMode>(p.activityMode));
  EXPECT_EQ(SavedFile("after.VQM"), SavedMissionText(*expected));
}

}  // namespace
}  // namespace morvane::testing
