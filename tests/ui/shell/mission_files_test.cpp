// Starting, saving and loading when something goes wrong, played in-process through the
// headless driver so that the data folder can change between two inputs.
#include "ui/shell/mission_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "base/utf.h"
#include "platform/gfx/png_file.h"
#include "platform/headless/headless.h"
#include "platform/sound/recording_sound_player.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "save/records_file.h"
#include "save/saved_mission.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/taps.h"
#include "ui/layout/title_layout.h"
#include "ui/shell/app.h"
#include "ui/shell/mission_records_kept.h"
#include "ui/shell/start_up.h"
#include "ui/words/words.h"

namespace morvane {
namespace {

std::filesystem::path TestDir() {
  auto dir = testing::ScratchFolder("ui");
  std::filesystem::create_directories(dir / "saves");
  return dir;
}

// A copy of the built data folder that a test may take files from.
std::filesystem::path CopyOfData(const std::filesystem::path& dir) {
  std::filesystem::copy(MORVANE_TEST_DATA_DIR, dir / "data",
                        std::filesystem::copy_options::recursive);
  return dir / "data";
}

class Game {
 public:
  Game(const std::filesystem::path& data, const std::filesystem::path& saves,
       std::optional<std::filesystem::path> records = {})
      : app(system, sound, DataFolder(data), saves, std::move(records)) {}
  bool Start() {
    std::ostringstream errors;
    check = app.FrameCheck();
    return ui::StartGame(app, errors);
  }
  void Play(const std::string& script) {
    std::ostringstream errors;
    EXPECT_EQ(headless::RunHeadless(system, script, "test", errors, &check), 0) << errors.str();
  }
  // One input, handled as the loop handles it, without ending the open modal step as the end
  // of a script does.
  void Input(const win::InputEvent& event) {
    win::HandleInput(system, event);
    win::RunPendingPaints(system);
  }
  void Tap(int x, int y) {
    Input({.kind = win::InputEvent::Kind::kDown, .point = {x, y}});
    Input({.kind = win::InputEvent::Kind::kUp, .point = {x, y}});
  }
  // The text of the open message box; empty when none is open.
  std::u16string BoxText() const {
    return system.modal ? win::WindowText(win::FindShownControl(system, win::kMessageBoxText))
                        : std::u16string();
  }
  bool Running() const { return win::IsWindow(app.main); }

  win::WindowSystem system;
  sound::RecordingSoundPlayer sound;
  ui::App app;
  win::FrameCheck check;
};

// Next shows another mission; when Start then cannot build it, the player is told and the
// mission in hand stays, with its own index (and calendar) and the random cursor untouched.
TEST(FailedStart, KeepsTheMissionInHandWithItsIndexAndTellsThePlayer) {
  const auto dir = TestDir();
  const auto data = CopyOfData(dir);
  Game game(data, dir / "saves");
  ASSERT_TRUE(game.Start());
  const std::string before = SavedMissionText(game.app.game);
  const std::int32_t cursor = game.app.game.random.cursor;

  game.Play(testing::kTitleNewMission + testing::kFilesNext);
  ASSERT_EQ(game.app.game.missionIndex, 1);
  std::filesystem::remove(data / "name.txt");
  // A box tells the player (the input's end would answer it: the script answers first).
  game.Play("shot " + (dir / "select.png").string() + "\n" + testing::kFilesStart + "shot " +
            (dir / "box.png").string() + "\nkey Enter\nshot " + (dir / "after.png").string() +
            "\n");
  EXPECT_EQ(game.app.game.phase, GamePhase::kMissionSelect);
  EXPECT_EQ(game.app.game.missionIndex, 0);
  EXPECT_EQ(game.app.game.random.cursor, cursor);
  EXPECT_EQ(SavedMissionText(game.app.game), before);
  const auto select = gfx::ReadPngFile(dir / "select.png");
  const auto box = gfx::ReadPngFile(dir / "box.png");
  const auto after = gfx::ReadPngFile(dir / "after.png");
  ASSERT_TRUE(select && box && after);
  EXPECT_NE(select->At(120, 160), box->At(120, 160));
  EXPECT_FALSE(game.system.modal);
  // The card shows the mission in hand again, not the one Next had shown.
  bool sameCard = true;
  for (int y = 100; y < 210; ++y) {
    for (int x = 0; x < 240; ++x) sameCard = sameCard && select->At(x, y) == after->At(x, y);
  }
  EXPECT_FALSE(sameCard);

  // The box says why.
  game.Tap(120, 150);
  EXPECT_EQ(game.BoxText(),
            u"The mission could not be started: the person names (name.txt) cannot be read. The "
            u"mission in hand is kept.");
  game.Input({.kind = win::InputEvent::Kind::kKey, .key = win::Key::kEnter});

  // Back on the title the mission in hand is the old one.
  game.Play(testing::kFilesBack);
  EXPECT_EQ(game.app.game.phase, GamePhase::kTitle);
  EXPECT_EQ(SavedMissionText(game.app.game), before);
}

// Each failed load is told by its cause, as the load found it.
TEST(LoadFailure, NamesTheReason) {
  const auto dir = TestDir();
  const auto data = CopyOfData(dir);
  Game game(data, dir / "saves");
  ASSERT_TRUE(game.Start());
  std::ofstream(dir / "valid.VQM", std::ios::binary) << SavedMissionText(game.app.game);
  std::ofstream(dir / "foreign.VQM") << "hello\n";
  std::ofstream(dir / "short.VQM") << "12345\n1\n2\n";
  std::ofstream(dir / "damaged.VQM") << "12345\n1\n76\n";
  // Far larger than a save: told from its first bytes, not read whole.
  std::ofstream(dir / "huge.VQM") << "12345\n1\n2\n";
  std::filesystem::resize_file(dir / "huge.VQM", 60u << 20);
  std::filesystem::create_directory(dir / "folder.VQM");
  ASSERT_EQ(mkfifo((dir / "pipe.VQM").c_str(), 0600), 0);
  struct Case {
    std::string file;
    std::u16string_view words;
  };
  const Case cases[] = {
      {"missing.VQM", u"The file could not be opened: no such file or directory."},
      {"foreign.VQM", u"This file is not a saved mission: it does not begin as one does."},
      {"short.VQM",
       u"This file is not a saved mission: it is damaged or cut short. It ends after line 3."},
      {"damaged.VQM",
       u"This file is not a saved mission: it is damaged or cut short. It is damaged at line 3."},
      {"huge.VQM",
       u"This file is not a saved mission: it is larger than any saved mission can be."},
      {"folder.VQM", u"The file could not be opened: is a directory."},
      {"pipe.VQM", u"The file could not be opened: it is not a plain file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const LoadExpected load = LoadMissionFrom(game.app.game, dir / c.file);
    ASSERT_FALSE(load);
    EXPECT_EQ(ui::LoadFailure(load.error()), c.words);
  }

  // A sound file whose mission cannot be built: the names are gone, or a folder stands there.
  std::filesystem::remove(data / "name.txt");
  LoadExpected load = LoadMissionFrom(game.app.game, dir / "valid.VQM");
  ASSERT_FALSE(load);
  EXPECT_EQ(ui::LoadFailure(load.error()),
            u"The mission could not be loaded: the person names (name.txt) cannot be read.");
  std::filesystem::create_directory(data / "name.txt");
  load = LoadMissionFrom(game.app.game, dir / "valid.VQM");
  ASSERT_FALSE(load);
  EXPECT_EQ(ui::LoadFailure(load.error()),
            u"The mission could not be loaded: the person names (name.txt) cannot be read: is a "
            u"directory.");

  EXPECT_EQ(ui::SaveFailure(FileError::FromErrno(ENOSPC)),
            u"The mission could not be saved: no space left on device.");
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files set aside in `folder`: resume-DATE.VQM.
std::vector<std::filesystem::path> SetAsideSlots(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("resume-") && name.ends_with(".VQM")) found.push_back(entry.path());
  }
  return found;
}

constexpr int kNewMission[] = {170, 150};  // the title's New mission band, then Start
constexpr win::Point kOptions{210, 280};
constexpr win::Point kExit{120, 250};

void StartFirstMission(Game& game) {
  for (int y : kNewMission) game.Tap(120, y);
  ASSERT_EQ(game.app.game.phase, GamePhase::kPlaying);
}

// Whatever stands in the resume slot and cannot be loaded is told in a box over the title and
// set aside under a dated name, which the box gives; the mission left next takes the slot and
// the old file stays as it was.
TEST(ResumeSlot, WhatCannotBeLoadedIsToldAndSetAside) {
  const auto dir = TestDir();
  std::string valid;
  {
    Game game(MORVANE_TEST_DATA_DIR, dir / "saves");
    ASSERT_TRUE(game.Start());
    valid = SavedMissionText(game.app.game);
  }
  struct Case {
    std::string name;
    std::optional<std::string> bytes;  // none: a folder
    std::u16string_view reason;
  };
  const Case cases[] = {
      {"damaged", "12345\nplanner\n\x01\x02\n", u"it is damaged or cut short."},
      {"cut_short", valid.substr(0, valid.size() / 2), u"it is damaged or cut short."},
      {"folder", std::nullopt, u"A folder stands in its place."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto saves = dir / c.name;
    std::filesystem::create_directories(saves);
    if (c.bytes) {
      std::ofstream(saves / "resume.VQM", std::ios::binary) << *c.bytes;
    } else {
      std::filesystem::create_directories(saves / "resume.VQM" / "inside");
    }
    Game game(MORVANE_TEST_DATA_DIR, saves);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.app.game.phase, GamePhase::kTitle);
    const std::vector<std::filesystem::path> aside = SetAsideSlots(saves);
    ASSERT_EQ(aside.size(), 1u);
    const std::u16string text = game.BoxText();
    EXPECT_TRUE(text.starts_with(u"The mission you left last time could not be loaded."))
        << Utf16ToUtf8(text);
    EXPECT_NE(text.find(c.reason), std::u16string::npos) << Utf16ToUtf8(text);
    EXPECT_TRUE(
        text.ends_with(u" It is kept as " + Utf8ToUtf16(aside[0].filename().string()) + u"."))
        << Utf16ToUtf8(text);

    game.Input({.kind = win::InputEvent::Kind::kKey, .key = win::Key::kEnter});
    EXPECT_FALSE(game.system.modal);
    StartFirstMission(game);
    game.Tap(kOptions.x, kOptions.y);
    game.Tap(kExit.x, kExit.y);
    EXPECT_FALSE(game.Running());
    EXPECT_EQ(FileBytes(saves / "resume.VQM"), SavedMissionText(game.app.game));
    if (c.bytes) {
      EXPECT_EQ(FileBytes(aside[0]), *c.bytes);
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(aside[0] / "inside"));
    }
  }
}

// When the slot cannot be written, leaving (the window closed, or Exit) asks first: back to
// the game changes nothing, leave anyway ends the program.
TEST(ResumeSlot, LeavingAMissionThatCannotBeKeptAsksFirst) {
  const auto dir = TestDir();
  struct Case {
    std::string name;
    std::function<void(const std::filesystem::path&)> block;
    std::u16string_view reason;
  };
  const Case cases[] = {
      {"folder_in_the_way",
       [](const std::filesystem::path& saves) {
         std::filesystem::remove(saves / "resume.VQM");  // kept when the mission started
         std::filesystem::create_directory(saves / "resume.VQM");
       },
       u"a folder named resume.VQM stands in its place"},
      {"no_saves_folder",
       [](const std::filesystem::path& saves) {
         std::filesystem::remove_all(saves);
         std::ofstream(saves) << "a file where the folder was";
       },
       u"not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto saves = dir / c.name;
    std::filesystem::create_directories(saves);
    Game game(MORVANE_TEST_DATA_DIR, saves);
    ASSERT_TRUE(game.Start());
    StartFirstMission(game);
    const std::string mission = SavedMissionText(game.app.game);
    c.block(saves);
    const std::u16string question =
        u"The mission could not be kept: " + std::u16string(c.reason) + u".";

    game.Input({.kind = win::InputEvent::Kind::kClose});
    EXPECT_EQ(game.BoxText(), question);
    EXPECT_TRUE(game.Running());
    game.Input({.kind = win::InputEvent::Kind::kKey, .key = win::Key::kEscape});
    EXPECT_FALSE(game.system.modal);
    EXPECT_TRUE(game.Running());
    EXPECT_EQ(game.app.game.phase, GamePhase::kPlaying);
    EXPECT_EQ(SavedMissionText(game.app.game), mission);

    game.Tap(kOptions.x, kOptions.y);
    game.Tap(kExit.x, kExit.y);
    EXPECT_EQ(game.BoxText(), question);
    game.Input({.kind = win::InputEvent::Kind::kKey, .key = win::Key::kEnter});
    EXPECT_FALSE(game.Running());
    EXPECT_EQ(game.system.quitCode, 0);
  }
}

// The mission under way is kept in the slot as leaving would keep it: at its start, at each new
// day, at a save and at a load, so that a program killed loses at most the day in play. Once it
// ends, the slot goes.
TEST(ResumeSlot, TheMissionIsKeptAtItsStartEachDayASaveAndALoad) {
  const auto dir = TestDir();
  const auto saves = dir / "saves";
  const auto slot = saves / "resume.VQM";
  constexpr win::Point kNewDay{160, 280};
  Game game(MORVANE_TEST_DATA_DIR, saves);
  ASSERT_TRUE(game.Start());
  EXPECT_FALSE(std::filesystem::exists(slot));
  StartFirstMission(game);
  const std::string firstDay = SavedMissionText(game.app.game);
  EXPECT_EQ(FileBytes(slot), firstDay);
  game.Tap(kNewDay.x, kNewDay.y);
  ASSERT_EQ(game.app.game.day, 2);
  EXPECT_EQ(FileBytes(slot), SavedMissionText(game.app.game));

  std::filesystem::remove(slot);
  game.Play("tap 210 280\ntap 120 210\ndialog kept.VQM\n");
  EXPECT_EQ(FileBytes(slot), FileBytes(saves / "kept.VQM"));

  std::ofstream(saves / "first.VQM", std::ios::binary) << firstDay;
  game.Play("tap 120 190\ndialog first.VQM\n");
  ASSERT_EQ(game.app.game.day, 1);
  EXPECT_EQ(FileBytes(slot), firstDay);

  for (int day = 1; day <= kLastDay && game.app.game.phase == GamePhase::kPlaying; ++day) {
    game.Tap(kNewDay.x, kNewDay.y);
  }
  ASSERT_EQ(game.app.game.phase, GamePhase::kMissionOver);
  EXPECT_FALSE(std::filesystem::exists(slot));
}

// Closing the window keeps the mission under way, as Exit does; with none under way it only
// ends the program.
TEST(ResumeSlot, ClosingTheWindowKeepsTheMissionUnderWay) {
  const auto dir = TestDir();
  Game idle(MORVANE_TEST_DATA_DIR, dir / "saves");
  ASSERT_TRUE(idle.Start());
  idle.Input({.kind = win::InputEvent::Kind::kClose});
  EXPECT_FALSE(idle.Running());
  EXPECT_FALSE(std::filesystem::exists(dir / "saves" / "resume.VQM"));

  Game game(MORVANE_TEST_DATA_DIR, dir / "saves");
  ASSERT_TRUE(game.Start());
  StartFirstMission(game);
  game.Input({.kind = win::InputEvent::Kind::kClose});
  EXPECT_FALSE(game.Running());
  EXPECT_EQ(FileBytes(dir / "saves" / "resume.VQM"), SavedMissionText(game.app.game));
}

// Records brought from another machine join the ones kept here, mission by mission, and the
// card shown takes them at once; a file that is not one changes nothing.
TEST(BroughtRecords, JoinTheKeptOnesAndShowOnTheCardShown) {
  const auto dir = TestDir();
  const auto records = dir / "records";
  std::ofstream(records) << "Morvane mission records 1\nmission 1 won day 20 plays 2\n";
  Game game(MORVANE_TEST_DATA_DIR, dir / "saves", records);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.app.records[0]);
  game.Play(testing::kTitleNewMission + "shot " + (dir / "before.png").string() + "\n");

  std::ofstream(dir / "other") << "Morvane mission records 1\nmission 1 won day 12 plays 1\n"
                                  "mission 2 attack day 41 plays 3\n";
  ASSERT_TRUE(ui::BringInMissionRecords(game.app, dir / "other"));
  win::RunPendingPaints(game.system);
  const std::string merged =
      "Morvane mission records 1\nmission 1 won day 12 plays 2\nmission 2 attack day 41 plays 3\n";
  EXPECT_EQ(RecordsText(game.app.records), merged);
  std::ifstream in(records);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), merged);
  game.Play("shot " + (dir / "after.png").string() + "\n");
  const auto before = gfx::ReadPngFile(dir / "before.png");
  const auto after = gfx::ReadPngFile(dir / "after.png");
  ASSERT_TRUE(before && after);
  bool slipChanged = false;
  const gfx::Rect& slip = layout::kRecordSlip;
  for (int y = slip.top; y < slip.bottom; ++y) {
    for (int x = slip.left; x < slip.right; ++x)
      slipChanged = slipChanged || before->At(x, y) != after->At(x, y);
  }
  EXPECT_TRUE(slipChanged) << "the card shows the quicker win";

  std::ofstream(dir / "saved.VQM") << SavedMissionText(game.app.game);
  const FileExpected<void> refused = ui::BringInMissionRecords(game.app, dir / "saved.VQM");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, FileError::Kind::kForeign);
  EXPECT_EQ(RecordsText(game.app.records), merged);
}

}  // namespace
}  // namespace morvane
