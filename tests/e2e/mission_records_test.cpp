// The mission files remember each case: a mission played to its end shows how it went on its
// card's slip, in this run and the next; the other cards look as they always did; a records
// file that cannot be read is set aside with a word; --reset-records forgets them all.

#include <algorithm>
#include <fstream>
#include <set>

#include "game/verdict.h"
#include "tests/e2e/reader_arrest_fixture.h"
#include "tests/support/taps.h"
#include "ui/layout/title_layout.h"

namespace morvane::testing {
namespace {

// Everything of the mission files but the slip under the Next band.
constexpr gfx::Rect kAboveTheSlip{0, 0, 240, layout::kRecordSlip.top};

class MissionRecordsTest : public ModelMissionTest {
 protected:
  // The first mission on day 20, the four of the cell watched and nobody else in sight, saved
  // and loaded; then the cell arrested, and the mission files opened from the title.
  std::string WinTheFirstMission() {
    GameState& game = Game();
    game.day = 20;
    MarkEverythingRead();
    for (Agent& agent : game.agents) agent = {0, kFree};
    for (const auto& person : game.persons) person->seenToday = 0;
    const std::array<std::int32_t, 4> cell = {game.cell.planner->id, game.cell.financier->id,
                                              game.cell.supplier->id, game.cell.attacker->id};
    for (std::int32_t id : cell) AssignWatchers(game.agents, game.PersonAt(id), 1);
    // The name lists hold the persons in sight in index order.
    const std::set<std::int32_t> listed(cell.begin(), cell.end());
    std::string script = SaveAndLoadScript("cell.VQM") + std::string(kOpenArrest);
    for (std::size_t role = 0; role < cell.size(); ++role) {
      script +=
          PickName(role, static_cast<int>(std::distance(listed.begin(), listed.find(cell[role]))));
    }
    return script + Control(ui::kArrestButtonId) + std::string(kOptions) + kTitleNewMission;
  }

  std::string Records() const { return SavedFile("records"); }
};

TEST_F(MissionRecordsTest, AMissionPlayedToItsEndChangesItsCardAndNoOtherInThisRunAndTheNext) {
  RunResult fresh = Run(kTitleNewMission + "shot fresh1.png\n" + kFilesNext + "shot fresh2.png\n");
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  EXPECT_FALSE(std::filesystem::exists(Saves() / "records")) << "nothing ended, nothing kept";
  const gfx::Bitmap unplayed1 = Shot("fresh1.png");
  const gfx::Bitmap unplayed2 = Shot("fresh2.png");

  RunResult won = Run(WinTheFirstMission() + "shot won1.png\n" + kFilesNext + "shot won2.png\n");
  ASSERT_EQ(won.exitCode, 0) << won.err;
  EXPECT_EQ(Records(), "Morvane mission records 1\nmission 1 won day 20 plays 1\n");
  const gfx::Bitmap played = Shot("won1.png");
  // The card and the bands as they were; the slip of a solved case below them.
  EXPECT_TRUE(Shows(played, unplayed1, kAboveTheSlip));
  EXPECT_FALSE(Shows(played, unplayed1, layout::kRecordSlip));
  const gfx::Rect stamp =
      layout::kRecordStamp.Offset(layout::kRecordSlip.left, layout::kRecordSlip.top);
  EXPECT_TRUE(Shows(played, Picture(u"record_won.bmp"), stamp,
                    {layout::kRecordSlip.left, layout::kRecordSlip.top}));
  // The next case was never played: it looks exactly as before.
  EXPECT_TRUE(Same(Shot("won2.png"), unplayed2));

  // The next start reads the record back, and says it with the card.
  RunResult again = Run(kTitleNewMission + "shot again.png\n", MORVANE_TEST_DATA_DIR, "--speech");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_TRUE(Same(Shot("again.png"), played));
  const std::vector<std::string> said = Said(again);
  EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& s) {
    return s.ends_with("Solved on day 20, rating A2, played once.");
  })) << again.out;

  // Forgotten on request: every card unplayed, the file gone.
  RunResult reset =
      Run(kTitleNewMission + "shot reset.png\n", MORVANE_TEST_DATA_DIR, "--reset-records");
  ASSERT_EQ(reset.exitCode, 0) << reset.err;
  EXPECT_TRUE(Same(Shot("reset.png"), unplayed1));
  EXPECT_FALSE(std::filesystem::exists(Saves() / "records"));
}

TEST_F(MissionRecordsTest, ADamagedRecordsFileIsSetAsideWithAWordAndTheGameStarts) {
  RunResult fresh = Run(kTitleNewMission + "shot fresh.png\n");
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  const std::string damaged = "Morvane mission records 1\nmission 1 won day twenty plays 1\n";
  std::ofstream(Saves() / "records", std::ios::binary) << damaged;

  // The box over the title names the trouble; once answered, the missions show unplayed.
  RunResult run = Run("control 1\n" + kTitleNewMission + "shot unplayed.png\n",
                      MORVANE_TEST_DATA_DIR, "--speech");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("The record of the missions you played could not be read: it is "
                         "damaged at line 2. The missions show as unplayed. The old record is "
                         "kept as records-"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.err.find("the mission records"), std::string::npos) << run.err;
  EXPECT_TRUE(Same(Shot("unplayed.png"), Shot("fresh.png")));
  // The damaged file is kept as it was, under a dated name, and nothing took its place yet.
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(Saves())) {
    if (entry.path().filename().string().starts_with("records-")) aside.push_back(entry.path());
  }
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream in(aside[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
  EXPECT_FALSE(std::filesystem::exists(Saves() / "records"));
}

}  // namespace
}  // namespace morvane::testing
