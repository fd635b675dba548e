// The arrest screen: the persons in sight listed for each role, the choices remembered, and the
// arrest that wins or loses the mission.

#include <algorithm>
#include <set>

#include "game/verdict.h"
#include "tests/e2e/reader_arrest_fixture.h"
#include "tests/support/taps.h"

namespace morvane::testing {
namespace {

using ui::kArrestButtonId;

class ArrestScreenTest : public ModelMissionTest {
 protected:
  ArrestSelections CellIds() {
    const Cell& cell = Game().cell;
    return {cell.planner->id, cell.financier->id, cell.supplier->id, cell.attacker->id};
  }

  // In sight: the cell, watched, and an outsider seen today without agents; another outsider
  // with a digger only stays out of sight. Both outsiders come before the cell in index order.
  void PutTheCellInSight() {
    GameState& game = Game();
    MarkEverythingRead();
    for (Agent& agent : game.agents) agent = {0, kFree};
    for (const auto& person : game.persons) person->seenToday = 0;
    ArrestSelections cell = CellIds();
    std::vector<std::int32_t> outsiders;
    for (std::int32_t id = 0; outsiders.size() < 2; ++id) {
      if (std::find(cell.begin(), cell.end(), id) == cell.end()) outsiders.push_back(id);
    }
    digger_ = outsiders[0];
    seen_ = outsiders[1];
    ASSERT_LT(seen_, *std::max_element(cell.begin(), cell.end()));
    AssignDiggers(game.agents, game.PersonAt(digger_), 1);
    game.PersonAt(seen_).seenToday = 1;
    for (std::int32_t id : cell) AssignWatchers(game.agents, game.PersonAt(id), 1);
  }

  // Where a person stands in the name lists: the persons in sight in index order.
  int RowOf(std::int32_t id) {
    ArrestSelections cell = CellIds();
    std::set<std::int32_t> listed(cell.begin(), cell.end());
    listed.insert(seen_);
    return static_cast<int>(std::distance(listed.begin(), listed.find(id)));
  }

  // Each role's name picked from its list by where the person stands.
  std::string PickNames(const ArrestSelections& named) {
    std::string script;
    for (std::size_t role = 0; role < named.size(); ++role) {
      script += PickName(role, RowOf(named[role]));
    }
    return script;
  }

  // The saved file the program should write once the verdict's items are read.
  std::string SavedAfterVerdict(const ArrestSelections& named) {
    ArrestVerdict(Game(), named);
    MarkEverythingRead();
    return SavedMissionText(Game());
  }

  std::int32_t digger_ = -1;
  std::int32_t seen_ = -1;
};

TEST_F(ArrestScreenTest, NamingTheCellWinsWithTheRatingOfTheDayAndRemembersTheChoices) {
  Game().day = 20;
  PutTheCellInSight();
  std::string load = SaveAndLoadScript("cell.VQM");
  // The choices outlive leaving the screen and loading the mission again.
  std::string script =
      load + std::string(kOpenArrest) + PickNames(CellIds()) + std::string(kOptions) + load +
      std::string(kOpenArrest) + "shot reopened.png\n" + Control(kArrestButtonId) +
      "shot still_disabled.png\n" + PickRole(3) + Control(kArrestButtonId) + "shot news.png\n" +
      std::string(kReaderTap) + "shot memo.png\n" + std::string(kReaderTap) +
      std::string(kOptions) + std::string(kTitleSave) + "dialog won.VQM\n";
  RunResult run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  // Reopened, the button waits for a change: the tap on it leaves the screen as it was.
  EXPECT_EQ(Shot("reopened.png"), Shot("still_disabled.png"));
  EXPECT_TRUE(Shows(Shot("news.png"),
                    Expected({{u"news_arrest.bmp", SheetAt(ui::ReaderLayout::kNews)}}), kScreen));
  std::string expected = SavedAfterVerdict(CellIds());
  EXPECT_TRUE(Shows(Shot("memo.png"), ExpectedMemo(Game().log.events.back()), kScreen));
  EXPECT_EQ(SavedFile("won.VQM"), expected);
  EXPECT_NE(expected.find("rating for this mission is A2"), std::string::npos);
  // Load, arrest screen, load again, arrest screen, reader; two items; the map.
  EXPECT_EQ(Sounds(run), (std::vector<std::string>{"click.wav", "click.wav", "click.wav",
                                                   "click.wav", "click.wav", "flip_paper.wav",
                                                   "flip_paper.wav", "click.wav"}));
}

TEST_F(ArrestScreenTest, OneWrongNameLosesWithTheFourMemosInOrder) {
  PutTheCellInSight();
  ArrestSelections named = CellIds();
  named[3] = seen_;
  std::string script = SaveAndLoadScript("cell.VQM") + std::string(kOpenArrest) + PickNames(named) +
                       Control(kArrestButtonId);
  for (int i = 0; i < 4; ++i) {
    script += "shot memo" + std::to_string(i) + ".png\n" + std::string(kReaderTap);
  }
  script += std::string(kOptions) + std::string(kTitleSave) + "dialog lost.VQM\n";
  RunResult run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::string expected = SavedAfterVerdict(named);
  const std::vector<Event>& log = Game().log.events;
  const std::size_t first = log.size() - 4;
  EXPECT_NE(std::u16string_view(log[first].text).find(u"innocent"), std::u16string_view::npos);
  EXPECT_TRUE(Shows(Shot("memo0.png"), ExpectedMemo(log[first]), kScreen));
  EXPECT_TRUE(Shows(Shot("memo1.png"),
                    Expected({{u"news_attack.bmp", SheetAt(ui::ReaderLayout::kNews)}}), kScreen));
  EXPECT_TRUE(Shows(Shot("memo2.png"), ExpectedMemo(log[first + 2]), kScreen));
  EXPECT_TRUE(Shows(Shot("memo3.png"), ExpectedMemo(log[first + 3]), kScreen));
  EXPECT_EQ(SavedFile("lost.VQM"), expected);
  std::vector<std::string> sounds = Sounds(run);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "flip_paper.wav"), 4);
  EXPECT_EQ(sounds.back(), "click.wav") << "the map after the last memo";
}

TEST_F(ArrestScreenTest, PersonZeroStandsPreselectedRightAfterStartAndNobodyInSightListsNothing) {
  GameState& game = Game();
  MarkEverythingRead();
  for (Agent& agent : game.agents) agent = {0, kFree};
  for (const auto& person : game.persons) person->seenToday = 0;
  std::string nobodyScript = SaveAndLoadScript("nobody.VQM");
  AssignWatchers(game.agents, game.PersonAt(0), 1);
  AssignWatchers(game.agents, game.PersonAt(40), 1);
  std::string twoScript = SaveAndLoadScript("two.VQM");

  // Nothing to choose: a change of the role selector cannot enable the button.
  RunResult nobody = Run(nobodyScript + std::string(kOpenArrest) + PickRole(1) +
                         Control(kArrestButtonId) + std::string(kOptions));
  ASSERT_EQ(nobody.exitCode, 0) << nobody.err;
  EXPECT_EQ(Sounds(nobody), (std::vector<std::string>{"click.wav", "click.wav"}));

  // Person 0 is chosen for all four roles without a pick; the role selector's change enables
  // the button, and the arrest names person 0 four times.
  RunResult two =
      Run(twoScript + std::string(kOpenArrest) + PickRole(1) + Control(kArrestButtonId) +
          std::string(kOptions) + std::string(kTitleSave) + "dialog zero.VQM\n");
  ASSERT_EQ(two.exitCode, 0) << two.err;
  // The verdict's items are left unread.
  ArrestVerdict(game, {0, 0, 0, 0});
  EXPECT_EQ(SavedFile("zero.VQM"), SavedMissionText(game));
}

// Every paint of the arrest screen picks a description from the random table, so one more
// opening of the screen changes every day after it.
TEST_F(ArrestScreenTest, OneMorePaintOfTheScreenChangesTheDaysAhead) {
  auto play = [this](int openings, const std::string& file) {
    std::string script(kStartFirstMission);
    for (int i = 0; i < openings; ++i) script += std::string(kOpenArrest) + std::string(kOpenMap);
    for (int day = 0; day < 3; ++day) script += kNewDay;
    script += std::string(kOptions) + std::string(kTitleSave) + "dialog " + file + "\n";
    RunResult run = Run(script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return SavedFile(file);
  };
  std::string once = play(1, "once.VQM");
  EXPECT_EQ(play(1, "again.VQM"), once);
  EXPECT_NE(play(2, "twice.VQM"), once);
}

}  // namespace
}  // namespace morvane::testing
