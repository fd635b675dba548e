// What the screens offer the keyboard, the pad and the speech, collected as the focus collects
// it while a mission is played through the screens: each screen's targets and words, where the
// targets lie, what activating them does, and that asking changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/utf.h"
#include "game/agent_pool.h"
#include "game/in_sight.h"
#include "platform/win/offer.h"
#include "save/saved_mission.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/screen_player.h"
#include "ui/suspect/suspect_template.h"

namespace morvane {
namespace {

using testing::Control;
using testing::kCloseInstructions;
using testing::kFilesNext;
using testing::kFilesStart;
using testing::kNewDay;
using testing::kOpenArrest;
using testing::kOpenDispatches;
using testing::kOpenMap;
using testing::kOpenMemos;
using testing::kOptions;
using testing::kReaderTap;
using testing::kTitleInstructions;
using testing::kTitleNewMission;
using testing::ScratchFolder;
using testing::ScreenPlayer;
using testing::StartFromTitle;
using testing::Tap;

constexpr gfx::Rect kScreen{0, 0, 240, 320};

class OffersTest : public ::testing::Test {
 protected:
  OffersTest() {
    std::filesystem::remove_all(saves_);
    std::filesystem::create_directories(saves_);
  }

  std::vector<win::WindowOffer> Offers() { return win::CollectOffers(player_.System()); }

  std::vector<win::Target> Targets() {
    std::vector<win::Target> targets;
    for (const win::WindowOffer& o : Offers()) {
      targets.insert(targets.end(), o.offer.targets.begin(), o.offer.targets.end());
    }
    return targets;
  }

  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const win::Target& t : Targets()) labels.push_back(Utf16ToUtf8(t.label));
    return labels;
  }

  // Every window's words, one after the other.
  std::string Words() {
    std::string words;
    for (const win::WindowOffer& o : Offers()) words += Utf16ToUtf8(o.offer.words) + "|";
    return words;
  }

  // The target whose label begins with `label`.
  std::optional<win::Target> Find(std::string_view label) {
    for (const win::Target& t : Targets()) {
      if (Utf16ToUtf8(t.label).starts_with(label)) return t;
    }
    ADD_FAILURE() << "no target " << label;
    return std::nullopt;
  }

  std::filesystem::path saves_ = ScratchFolder("offers");
  ScreenPlayer player_{saves_, (saves_ / "offers").string()};
};

bool HasPrefix(const std::vector<std::string>& labels, std::string_view prefix) {
  return std::ranges::any_of(labels, [&](const std::string& l) { return l.starts_with(prefix); });
}

// Each screen and dialog in turn, from a fresh start: the labels it must offer (as prefixes),
// which are the words printed on them or beside them, and what its own words say: what the
// player reads there (names, counts, dates, texts). "face" taps the first face on the map.
TEST_F(OffersTest, EachScreenOffersItsTargetsByTheWordsOnThemAndSaysWhatItIs) {
  struct Case {
    const char* screen;
    std::string script;
    std::vector<std::string> labels;
    std::string words;
  };
  const std::vector<Case> cases = {
      {"title", "", {"Instructions", "New mission", "Load", "Save", "Exit"}, "Morvane, title"},
      {"instructions", kTitleInstructions, {"Close this guide"}, "How to play"},
      {"mission select",
       kCloseInstructions + kTitleNewMission,
       {"Back to the title", "Mission 1, France, take the case", "Next mission"},
       "Mission files.\nMission 1, France, day one "},
      {"next card",
       kFilesNext,
       {"Mission 2, Belgium, take the case"},
       "Mission files.\nMission 2, Belgium"},
      {"map",
       kFilesStart,
       {"Map", "Arrest", "Memos, memos to read", "Dispatch, empty", "Next day", "Options"},
       "Map of Belgium.\n"},
      {"suspect dialog",
       "face",
       {"More agents", "Less agents", "View dossier", "Tracking", "Research", "Both"},
       " surveillance: 1 watching, 0 digging."},
      {"dossier", Control(ui::kViewDossier), {"Agents", "Next", "Back"}, "October,\r\n\r\n"},
      {"reader", "key Escape\n" + kOpenMemos, {"Next item"}, "Memos.\n"},
      {"arrest",
       kOpenArrest,
       {"Planned by: nothing chosen, list", "Financied by: nothing chosen, list",
        "Supplied by: nothing chosen, list", "Attacker: nothing chosen, list",
        "Role described below: Planner, list"},
       "WARRANT"},
      {"continue", kOptions, {"Continue mission", "Save"}, "Morvane, continue page"},
  };
  ASSERT_TRUE(player_.Start());
  // Every window paints the title alike, but its bands are offered once each.
  std::vector<std::string> title = Labels();
  std::ranges::sort(title);
  EXPECT_EQ(title,
            (std::vector<std::string>{"Exit", "Instructions", "Load", "New mission", "Save"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    if (c.script == "face") {
      ASSERT_FALSE(player_.Faces().empty());
      ASSERT_TRUE(player_.Play(Tap(player_.Faces().front().second)));
    } else {
      ASSERT_TRUE(player_.Play(c.script));
    }
    const std::vector<std::string> labels = Labels();
    for (const std::string& label : c.labels) EXPECT_TRUE(HasPrefix(labels, label)) << label;
    const std::string words = Words();
    EXPECT_NE(words.find(c.words), std::string::npos) << words;
  }
}

// The desk's words change with the day alone: the date and whether memos or dispatches came
// in, not whether they were read since.
TEST_F(OffersTest, TheDeskTellsTheDateAndWhatCameInAndOnlyOptionsOnceTheMissionIsOver) {
  ASSERT_TRUE(player_.Start());
  ASSERT_TRUE(player_.Play(StartFromTitle(0)));
  const std::string first = Words();
  EXPECT_NE(first.find(". Memos came in.|"), std::string::npos) << first;
  ASSERT_TRUE(player_.Play(kOpenMemos + kReaderTap));  // a memo read
  EXPECT_NE(Words().find(". Memos came in.|"), std::string::npos) << Words();
  ASSERT_TRUE(player_.Play(kOpenMap + kNewDay));
  const std::string next = Words();
  EXPECT_NE(next, first);
  EXPECT_NE(next.find(Utf16ToUtf8(DateText(0, 2).View())), std::string::npos) << next;

  // Once the mission is over, only Options is left on the desk.
  player_.Game().phase = GamePhase::kMissionOver;
  std::vector<std::string> desk;
  for (const win::Target& t : Targets()) {
    if (t.rect.top >= 240) desk.push_back(Utf16ToUtf8(t.label));
  }
  EXPECT_EQ(desk, std::vector<std::string>{"Options"});
  EXPECT_EQ(Find("Options")->kind, win::Target::Kind::kOptionsIcon);
  player_.Game().phase = GamePhase::kPlaying;
}

// The suspect dialog says the person, the place, the agents on them, and the dossier entry
// shown, its words changing with each of them.
TEST_F(OffersTest, TheSuspectDialogSaysThePersonTheirAgentsAndTheDossierEntryShown) {
  ASSERT_TRUE(player_.Start());
  ASSERT_TRUE(player_.Play(StartFromTitle(0)));
  const auto faces = player_.Faces();
  ASSERT_FALSE(faces.empty());
  const Person& person = player_.Game().PersonAt(faces.front().first);
  const std::string name = Utf16ToUtf8(person.name.View());
  ASSERT_TRUE(player_.Play(Tap(faces.front().second)));
  const std::string place = Utf16ToUtf8(player_.Game().locations[person.location].name.View());
  // The first mission starts with one watcher on each face.
  EXPECT_NE(Words().find("|" + name + ", " + place +
                         ".\nVery light surveillance: 1 watching, 0 digging.|"),
            std::string::npos)
      << Words();
  ASSERT_TRUE(player_.Play(Control(ui::kMoreAgents) + Control(ui::kMoreAgents)));
  EXPECT_NE(Words().find(".\nHeavy surveillance: 1 watching, 2 digging.|"), std::string::npos)
      << Words();
  ASSERT_TRUE(player_.Play(Control(ui::kViewDossier)));
  // The person was seen on a starting lead: that entry, dated, is among the words.
  const std::string date = Utf16ToUtf8(DateText(0, 1).View());
  EXPECT_NE(Words().find("|" + date + ","), std::string::npos) << Words();
}

// Every target of every screen is activated on the screen, inside its rectangle, and has a
// label; asking for the offers draws no random number and changes nothing saved. (The
// instructions' scroll bar reaches past the screen's right edge, as it always has.)
TEST_F(OffersTest, EveryTargetIsActivatedOnTheScreenIsNamedAndAskingChangesNothing) {
  ASSERT_TRUE(player_.Start());
  // "face" taps the first face on the map.
  const std::vector<std::string> walk = {
      "",
      kTitleInstructions,
      kCloseInstructions + kTitleNewMission,
      kFilesStart,
      "face",
      Control(ui::kViewDossier),
      "key Escape\n" + kNewDay + kNewDay,
      kOpenMemos,
      kOpenDispatches,
      kOpenArrest,
      "control 203\n",
      "key Escape\n" + kOptions,
  };
  for (const std::string& step : walk) {
    SCOPED_TRACE(step);
    if (step == "face") {
      ASSERT_FALSE(player_.Faces().empty());
      ASSERT_TRUE(player_.Play(Tap(player_.Faces().front().second)));
    } else {
      ASSERT_TRUE(player_.Play(step));
    }
    const std::string saved = SavedMissionText(player_.Game());
    const std::int32_t cursor = player_.Game().random.cursor;
    const std::vector<win::Target> targets = Targets();
    EXPECT_FALSE(targets.empty());
    for (const win::Target& t : targets) {
      SCOPED_TRACE(Utf16ToUtf8(t.label));
      EXPECT_FALSE(t.label.empty());
      EXPECT_FALSE(t.rect.Empty());
      EXPECT_TRUE(kScreen.Contains(t.TapPoint()));
      EXPECT_TRUE(t.rect.Contains(t.TapPoint()));
    }
    EXPECT_EQ(SavedMissionText(player_.Game()), saved);
    EXPECT_EQ(player_.Game().random.cursor, cursor);
  }
}

// Activating a face opens the dialog of the person it names, also where a person with diggers
// alone takes a cell of the hit test that the map does not draw, ahead of the face in its town.
TEST_F(OffersTest, ActivatingAFaceOpensTheDialogOfThePersonItNames) {
  ASSERT_TRUE(player_.Start());
  ASSERT_TRUE(player_.Play(StartFromTitle(0)));
  GameState& game = player_.Game();
  // A person out of sight ahead of a face of the same town gets a digger.
  std::optional<std::int32_t> hidden;
  for (const auto& [face, at] : player_.Faces()) {
    for (std::int32_t id = 0; id < face && !hidden; ++id) {
      const Person& person = game.PersonAt(id);
      if (person.location == game.PersonAt(face).location && !InSight(game, person)) hidden = id;
    }
  }
  ASSERT_TRUE(hidden);
  AssignDiggers(game.agents, game.PersonAt(*hidden), 1);
  player_.App().session.GameChanged();  // the strip shows one free agent less

  int moved = 0;
  for (const win::Target& face : Targets()) {
    if (face.rect.bottom > 220) continue;
    SCOPED_TRACE(Utf16ToUtf8(face.label));
    moved += face.rect.Contains(face.TapPoint()) ? 0 : 1;
    ASSERT_TRUE(player_.Play(Tap(face.TapPoint())));
    EXPECT_NE(Words().find("|" + Utf16ToUtf8(face.label) + ", "), std::string::npos) << Words();
    ASSERT_TRUE(player_.Play("key Escape\n"));
  }
  EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace morvane
