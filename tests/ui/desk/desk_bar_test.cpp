#include <gtest/gtest.h>

#include "base/utf.h"
#include "tests/e2e/desk_fixture.h"
#include "ui/layout/reader_layout.h"
#include "ui/reader/reader_layouts.h"

namespace morvane::testing {
namespace {

using Strings = std::vector<std::string>;

class DeskBarTest : public E2eTest {};

std::string Times(int n, std::string_view line) {
  std::string script;
  for (int i = 0; i < n; ++i) script += line;
  return script;
}

// Marks read what the reader shows of one family, oldest first, and gives the taps that read it.
std::string ReadAll(GameState& game, bool memos) {
  int items = 0;
  for (Event& event : game.log.events) {
    if (event.observed && !event.read && IsMemoKind(event.kind) == memos) {
      event.read = 1;
      ++items;
    }
  }
  return std::string(memos ? kOpenMemos : kOpenDispatches) + Times(items, kReaderTap);
}

// The number of new days mission 0 runs until the attack when nobody does anything.
int DaysUntilTheAttack() {
  auto game = FirstMission();
  int days = 1;
  while (!DayStep(*game)) ++days;
  return days;
}

TEST_F(DeskBarTest, TapZonesAtTheirBoundaries) {
  auto run = Run(std::string(kStartFirstMission) +
                 // Agent at 36, globe at 35.
                 "tap 36 280\nshot arrest.png\ntap 35 280\nshot map.png\n"
                 // The gap and past the options icon.
                 "tap 180 280\ntap 185 280\ntap 190 280\ntap 230 280\ntap 239 280\n"
                 "shot still.png\n"
                 // Options at 191, back to play, options at 229.
                 "tap 191 280\nshot continue.png\ntap 120 230\ntap 229 280\n"
                 "shot continue_again.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sounds(run),
            (Strings{"newday.wav", "click.wav", "click.wav", "click.wav", "click.wav"}));
  EXPECT_NE(Shot("arrest.png"), Shot("map.png"));
  EXPECT_EQ(Shot("still.png"), Shot("map.png"));
  EXPECT_NE(Shot("continue.png"), Shot("map.png"));
  EXPECT_EQ(Shot("continue.png"), Shot("continue_again.png"));
}

// The attack comes on the last new day: the day stays, no new-day sound, the reader opens on
// the news, and only the options icon still answers.
TEST_F(DeskBarTest, ANewDayEndingInTheAttackOpensTheReaderOnTheNews) {
  const int days = DaysUntilTheAttack();
  auto game = FirstMission();
  std::string script = kStartFirstMission;
  for (int day = 1; day < days; ++day) {
    ASSERT_EQ(DayStep(*game), std::nullopt);
    script += kNewDay;
  }
  script += ReadAll(*game, true);
  const std::int32_t eve = game->day;
  ASSERT_EQ(DayStep(*game), MissionOutcome::kLostToAttack);
  ASSERT_EQ(game->day, eve);
  script += kNewDay + "shot news.png\n" + kOpenMap + kOpenArrest + kOpenMemos + kOpenDispatches +
            kNewDay + "shot still.png\n" + kOptions + "shot title.png\n" + kTitleSave +
            "dialog after.VQM\n";
  auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  Strings sounds = Sounds(run);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "newday.wav"), days);  // with New mission
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), "click.wav");  // the reader shown

  const Event* news = nullptr;
  for (const Event& event : game->log.events) {
    if (!news && event.observed && !event.read && IsMemoKind(event.kind)) news = &event;
  }
  ASSERT_TRUE(news);
  ASSERT_EQ(news->kind, kNewsPicture);
  const gfx::Bitmap picture = DataBitmap(Utf16ToUtf8(news->text));
  EXPECT_TRUE(ShowsPicture(Shot("news.png"), ui::LookOf(ui::ReaderLayout::kNews).sheetAt, picture,
                           layout::kReaderScreen));
  EXPECT_EQ(Shot("still.png"), Shot("news.png"));
  EXPECT_EQ(Shot("title.png"), DataBitmap("startup.bmp"));
  EXPECT_EQ(SavedFile("after.VQM"), SavedMissionText(*game));
}

// A whole mission played by taps alone: read the briefing, put two more agents on each
// starting lead to work on both, then take new days reading every dispatch, until the
// attack. The saved file is the one the same play gives through the model.
TEST_F(DeskBarTest, AWholeMissionPlayedThroughTapsSavesAsTheModelPlaysIt) {
  auto game = FirstMission();
  std::string script = kStartFirstMission + ReadAll(*game, true);
  std::vector<std::int32_t> leads;
  for (const MapCell& cell : MapCells(*game)) leads.push_back(cell.person);
  ASSERT_FALSE(leads.empty());
  for (std::int32_t id : leads) {
    script += TapPerson(*game, id) + "control 1001\ncontrol 1001\ncontrol 1007\n" + CloseBoxTap();
    AssignDiggers(game->agents, game->PersonAt(id), 2);
    Redistribute(game->agents, game->PersonAt(id), kBoth);
  }
  for (;;) {
    script += kNewDay;
    if (DayStep(*game)) break;
    script += ReadAll(*game, false);
  }
  script += LeaveAndSave("end.VQM");

  auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(SavedFile("end.VQM"), SavedMissionText(*game));
}

}  // namespace
}  // namespace morvane::testing
