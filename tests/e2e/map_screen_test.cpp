/*
 * Checks where the map draws its faces and which person a tap on them opens. Each test prepares a
 * game state in memory, setting agents, sightings and locations, then starts the program from it
 * with a script of taps and shots. The shots, the sounds and sometimes the saved mission are
 * compared with values worked out from the same state. Since a face shows through a watcher or a
 * sighting today, tests that need an exact set of faces reset both first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/utf.h"
#include "tests/e2e/desk_fixture.h"

namespace morvane::testing {
namespace {

using Strings = std::vector<std::string>;

using MapScreenTest = DeskTest;

// The corner is the top left pixel of a 16 by 21 picture, and the frame runs one pixel outside it.
// Two opposite frame corners stand for the whole: for a picture at (50,60) these are (49,59) and
// (66,81).
bool FramedAt(const gfx::Bitmap& shot, gfx::Point corner) {
  return shot.At(corner.x - 1, corner.y - 1) == gfx::kBlack &&
         shot.At(corner.x + 16, corner.y + 21) == gfx::kBlack;
}

TEST_F(MapScreenTest, FreeAgentStripShowsOneIconPerFreeAgent) {
  auto allFree = StartUpGame();
  allFree->agents = AgentPool{};
  auto run = RunFrom(*allFree, "shot map.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Asking for 16 and refusing 15 pins the count exactly, so a strip with too few icons cannot
  // pass.
  EXPECT_TRUE(ShowsStrip(Shot("map.png"), 16));
  EXPECT_FALSE(ShowsStrip(Shot("map.png"), 15));

  auto noneFree = StartUpGame();
  noneFree->agents = AgentPool{};
  // Four persons with four watchers each use up all 16 agents, which leaves the strip empty.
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
  // Checked before the resize, which would otherwise pad a short list with person 0.
  ASSERT_GE(seven.size(), 7u);
  seven.resize(7);
  for (std::int32_t id : seven) AssignWatchers(state->agents, state->PersonAt(id), 1);

  const std::int32_t sixth = seven[5];
  auto run = RunFrom(*state, "shot map.png\n" + TapPerson(*state, sixth) + "shot open.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), (Strings{"click.wav", "open_profile.wav"}));

  const gfx::Bitmap map = Shot("map.png");
  const Location& at = state->locations[location];
  for (int k = 0; k < 7; ++k) {
    // Rows hold five faces. The steps are the picture size plus one, so neighbours share a frame
    // line. The sixth face, k = 5, starts the second row at (at.x, at.y + 22), and the seventh
    // stands 17 pixels to its right.
    gfx::Point corner{at.x + 17 * (k % 5), at.y + 22 * (k / 5)};
    SCOPED_TRACE(k);
    EXPECT_TRUE(FramedAt(map, corner));
    EXPECT_TRUE(ShowsPicture(map, corner,
                             DataBitmap(Utf16ToUtf8(state->PersonAt(seven[k]).mapIcon)),
                             {corner.x, corner.y, corner.x + 16, corner.y + 21}));
  }
  // Ties the helper that aims the taps to the grid worked out by hand above.
  EXPECT_EQ(CellOf(*state, sixth), (gfx::Point{at.x, at.y + 22}));

  // The dialog shows the sixth person's whole portrait inside the portrait's border: the
  // control takes the picture's size.
  gfx::Rect portrait = DialogControl(ui::kPortrait);
  gfx::Bitmap face = DataBitmap(Utf16ToUtf8(state->PersonAt(sixth).portrait));
  gfx::Rect inside = face.Bounds().Offset(portrait.left + 1, portrait.top + 1);
  EXPECT_TRUE(ShowsPicture(Shot("open.png"), {inside.left, inside.top}, face, inside));
}

// Where on the shot a picture shows whole, searched over the map above the strip; the first
// place from the top left, or nothing.
std::optional<gfx::Point> FindWhole(const gfx::Bitmap& shot, const gfx::Bitmap& picture) {
  // The bounds keep the whole picture above row 220, where the strip begins, and within the 240
  // columns. A 16 by 21 icon is tried up to (224,199).
  for (int y = 0; y + picture.Height() <= 220; ++y) {
    for (int x = 0; x + picture.Width() <= 240; ++x) {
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
    // Persons 0 to 11 go to Berlin, 12 to 18 to Dresden and 19 to 23 to Hamburg: 12, 7 and 5
    // faces. Every fourth one also has a watcher, so both reasons for being on the map are mixed
    // here.
    p.location = id < 12 ? kBerlin : id < 19 ? kDresden : kHamburg;
    if (id % 4 == 0) AssignWatchers(state->agents, p, 1);
    shown.push_back(id);
  }

  // In rows of five from their towns, some faces would cover others.
  const std::vector<MapCell> rowsOfFive = MapCells(*state);
  // Proves that the setup is really crowded. Two pictures overlap when their corners are less than
  // 16 apart across and less than 21 down; without such a pair the rest of the test would pass
  // without testing anything.
  ASSERT_TRUE(std::any_of(rowsOfFive.begin(), rowsOfFive.end(), [&](const MapCell& a) {
    return std::any_of(rowsOfFive.begin(), rowsOfFive.end(), [&](const MapCell& b) {
      return a.person != b.person && std::abs(a.corner.x - b.corner.x) < 16 &&
             std::abs(a.corner.y - b.corner.y) < 21;
    });
  }));

  // The first run only takes a picture. The faces are looked for in it, as MapCells gives the
  // overlapping places, and the second run taps where they were found.
  auto run = RunFrom(*state, "shot map.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const gfx::Bitmap map = Shot("map.png");
  std::string script = "shot map.png\n";
  for (std::int32_t id : shown) {
    const gfx::Bitmap icon = DataBitmap(Utf16ToUtf8(state->PersonAt(id).mapIcon));
    std::optional<gfx::Point> at = FindWhole(map, icon);
    ASSERT_TRUE(at) << "person " << id << " is not whole on the map";
    // The tap goes to the middle of the face, 8 right and 10 down for a 16 by 21 icon. The dialog
    // is closed again before the next face is tapped.
    script += TapAt({at->x + icon.Width() / 2, at->y + icon.Height() / 2}) + "shot open" +
              std::to_string(id) + ".png\n" + CloseBoxTap();
  }

  run = RunFrom(*state, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The places come from the first run, so they hold for the second only if its map is the same.
  // `map` was read before this run overwrote the file.
  EXPECT_TRUE(Same(Shot("map.png"), map));
  // One click is heard in the whole run, not one for each tap; after it comes one opening sound
  // for each of the 24 faces.
  Strings sounds{"click.wav"};
  sounds.insert(sounds.end(), shown.size(), "open_profile.wav");
  EXPECT_EQ(Sounds(run), sounds);
  const gfx::Rect portrait = DialogControl(ui::kPortrait);
  for (std::int32_t id : shown) {
    SCOPED_TRACE(id);
    const gfx::Bitmap face = DataBitmap(Utf16ToUtf8(state->PersonAt(id).portrait));
    const gfx::Rect inside = face.Bounds().Offset(portrait.left + 1, portrait.top + 1);
    EXPECT_TRUE(ShowsPicture(Shot("open" + std::to_string(id) + ".png"), {inside.left, inside.top},
                             face, inside));
  }
}

// Marseille lies low on the map: its third row would reach into the free-agent strip, so the
// grid is lifted, every face stays clear of the strip, and the last one opens.
TEST_F(MapScreenTest, AFullGridLowOnTheMapIsLiftedClearOfTheFreeAgentStrip) {
  constexpr std::int32_t kMarseille = 3;
  auto state = StartUpGame();
  state->agents = AgentPool{};
  // Eleven faces make rows of five, five and one, so person 10 stands alone in the third row.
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
    // The picture takes 21 rows and the frame's lower line one more. At the limit, a corner at row
    // 198, that line is row 219, the last above the strip.
    EXPECT_LE(corner.y + 22, 220);
    EXPECT_TRUE(FramedAt(map, corner));
    EXPECT_TRUE(ShowsPicture(map, corner, DataBitmap(Utf16ToUtf8(state->PersonAt(id).mapIcon)),
                             {corner.x, corner.y, corner.x + 16, corner.y + 21}));
  }
  // Replays on a loaded copy what the script does: one more agent for person 10, then the sharing
  // out that comes with closing the dialog.
  auto expected = Loaded(*state);
  Person& opened = expected->PersonAt(10);
  AssignWatchers(expected->agents, opened, 1);
  Redistribute(expected->agents, opened, static_cast<ActivityMode>(opened.activityMode));
  EXPECT_EQ(SavedFile("after.VQM"), SavedMissionText(*expected));
}

TEST_F(MapScreenTest, TapOutsideEveryIconOpensNothing) {
  auto state = StartUpGame();
  gfx::Point corner = CellOf(*state, MapCells(*state).front().person);
  // The right and lower edges do not belong to the face: its columns are 0 to 15 and its rows 0 to
  // 20. Both taps land one pixel past an edge.
  auto run =
      RunFrom(*state, TapAt({corner.x + 16, corner.y + 10}) + TapAt({corner.x + 8, corner.y + 21}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), Strings{"click.wav"});
}

TEST_F(MapScreenTest, TapOnThePersonOfTheOpenDialogOpensItAfresh) {
  auto state = StartUpGame();
  // The same spot is tapped again while the dialog is open, so the face must not lie beneath it.
  const std::int32_t person = PersonClearOfTheDialog(*state);
  AssignWatchers(state->agents, state->PersonAt(person), 1);
  const std::string tap = TapPerson(*state, person);
  auto run = RunFrom(
      *state, tap + "shot first.png\ncontrol 1008\nshot dossier.png\n" + tap + "shot again.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), (Strings{"click.wav", "open_profile.wav", "open_profile.wav"}));
  const gfx::Rect dialog = DialogRect();
  // Shows that the dossier did change the dialog; otherwise the equality below would prove
  // nothing.
  EXPECT_NE(PixelsIn(Shot("first.png"), dialog), PixelsIn(Shot("dossier.png"), dialog));
  EXPECT_EQ(PixelsIn(Shot("first.png"), dialog), PixelsIn(Shot("again.png"), dialog));
}

// A person whose last watcher was taken away and who was given a digger in the open dialog is
// out of sight until the dialog closes and sets the digger watching.
TEST_F(MapScreenTest, APersonWithOnlyADiggerIsDrawnOnlyOnceTheDialogHasClosed) {
  auto state = StartUpGame();
  const std::int32_t person = PersonClearOfTheDialog(*state);
  AssignWatchers(state->agents, state->PersonAt(person), 1);
  // With no sighting today, only a watcher keeps this face on the map.
  state->PersonAt(person).seenToday = 0;
  // Taken while the person still has a watcher and therefore a place on the map.
  const gfx::Point corner = CellOf(*state, person);
  const std::string tap = TapPerson(*state, person);
  // Going to the arrest screen and back makes the map paint afresh, and accounts for the two
  // clicks after each opening below.
  const std::string repaintMap = std::string(kOpenArrest) + kOpenMap;
  auto run =
      RunFrom(*state, tap + "control 1002\ncontrol 1001\n" + repaintMap + "shot digger.png\n" +
                          tap + repaintMap + "shot watcher.png\n" + LeaveAndSave("after.VQM"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run), (Strings{"click.wav", "open_profile.wav", "click.wav", "click.wav",
                                  "open_profile.wav", "click.wav", "click.wav"}));

  const gfx::Bitmap icon = DataBitmap(Utf16ToUtf8(state->PersonAt(person).mapIcon));
  const gfx::Rect area{corner.x, corner.y, corner.x + 16, corner.y + 21};
  EXPECT_FALSE(ShowsPicture(Shot("digger.png"), corner, icon, area));
  EXPECT_TRUE(ShowsPicture(Shot("watcher.png"), corner, icon, area));

  auto expected = Loaded(*state);
  Person& p = expected->PersonAt(person);
  // Same order as in the script: the watcher is released, a digger is added, and closing shares
  // the agents out. The second opening adds no further change.
  ReleaseAgents(expected->agents, p, 1);
  AssignDiggers(expected->agents, p, 1);
  Redistribute(expected->agents, p, static_cast<ActivityMode>(p.activityMode));
  EXPECT_EQ(SavedFile("after.VQM"), SavedMissionText(*expected));
}

}  // namespace
}  // namespace morvane::testing
