// Saved files by their names, as a player meets them in the save and load dialogs: long names,
// names that are no text, a folder of thousands of saves, and the game's own resume slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/win/list_box.h"
#include "tests/e2e/desk_fixture.h"
#include "tests/support/shipped_fonts.h"

namespace morvane::testing {
namespace {

// The file dialog covers the whole screen: its name field, its list and its status line.
constexpr gfx::Rect kNameField{40, 21, 236, 41};
constexpr gfx::Rect kList{4, 46, 236, 240};
constexpr gfx::Rect kStatus{4, 276, 236, 292};
// The message box's text.
constexpr gfx::Rect kQuestion{22, 114, 218, 194};

// Row `row` of the dialog's list (no scroll bar), where its item's text is drawn.
gfx::Rect ListRow(int row) {
  const int h = win::ListBoxItemHeight(testing::ShippedFonts());
  return {kList.left + 3, kList.top + 1 + row * h, kList.right - 1, kList.top + 1 + (row + 1) * h};
}

std::string TapRow(int row) {
  const gfx::Rect r = ListRow(row);
  return Tap({r.left + 10, r.top + r.Height() / 2});
}

// The caret: a column inside the field's frame dark from its top inset to its bottom inset.
std::optional<int> CaretColumn(const gfx::Bitmap& shot) {
  for (int x = kNameField.right - 2; x > kNameField.left; --x) {
    bool full = true;
    for (int y = kNameField.top + 3; y < kNameField.bottom - 3; ++y)
      full = full && IsDark(shot.At(x, y));
    if (full) return x;
  }
  return std::nullopt;
}

class SavedNamesTest : public E2eTest {};

// The longest name the save dialog takes, in wide letters: saved with the extension added, it
// is listed whole to the list's edge with an ellipsis, opened when picked, opened when typed as
// at the save, and a save over it asks with the name broken over lines, not cut.
TEST_F(SavedNamesTest, TheLongestTypedNameIsListedPickedAndTypedBack) {
  const std::string name(39, 'W');
  const std::string file = name + ".VQM";
  auto run = Run(std::string(kStartFirstMission) + kOptions + kTitleSave + "text " + name +
                 "\nshot typed.png\nkey Enter\n" + kTitleLoad + "shot listed.png\n" + TapRow(0) +
                 "shot picked.png\ncontrol 1\n" + kOptions + kTitleSave + "dialog picked.VQM\n" +
                 kTitleLoad + "text " + name + "\nkey Enter\n" + kOptions + kTitleSave +
                 "dialog typed.VQM\n" + kTitleSave + "text " + name +
                 "\nkey Enter\nshot asked.png\nkey Escape\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string saved = SavedFile(file);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(SavedFile("picked.VQM"), saved);
  EXPECT_EQ(SavedFile("typed.VQM"), saved);

  // The typed end and the caret stay in the field.
  for (const char* shot : {"typed.png", "picked.png"}) {
    SCOPED_TRACE(shot);
    std::optional<int> caret = CaretColumn(Shot(shot));
    ASSERT_TRUE(caret);
    EXPECT_GT(*caret, kNameField.right - 10);
    EXPECT_TRUE(
        HasInk(Shot(shot), {*caret - 10, kNameField.top + 3, *caret, kNameField.bottom - 3}));
  }
  // The listed name ends in an ellipsis before the list's edge, not cut at it.
  const gfx::Bitmap listed = Shot("listed.png");
  const gfx::Rect row = ListRow(0);
  EXPECT_TRUE(HasInk(listed, row));
  EXPECT_FALSE(HasInk(listed, {row.right - 2, row.top, row.right, row.bottom}));
  EXPECT_FALSE(HasInk(listed, kStatus)) << "nothing left out";
  // "A saved mission named" / the name over two lines or more / "is there already...".
  EXPECT_GE(TextLines(Shot("asked.png"), kQuestion), 4);
}

// Of thousands of saves the first by name are listed, whatever the folder's own order, and
// the status line says that some are left out.
TEST_F(SavedNamesTest, AFolderOfThousandsListsTheFirstByNameAndSaysSo) {
  for (int i = 0; i < 5000; ++i)
    std::ofstream(Saves() / ("s" + std::to_string(10000 + i) + ".VQM"));
  ASSERT_TRUE(SaveMissionTo(*FirstMission(), Saves() / "a.VQM"));
  auto run = Run(std::string(kTitleLoad) + "shot listed.png\n" + TapRow(0) + "control 1\n" +
                 kOptions + kTitleSave + "dialog again.VQM\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(SavedFile("again.VQM"), SavedFile("a.VQM"));
  const gfx::Bitmap listed = Shot("listed.png");
  EXPECT_TRUE(HasInk(listed, kStatus));
  EXPECT_FALSE(HasInk(listed, {kStatus.right - 2, kStatus.top, kStatus.right, kStatus.bottom}))
      << "the status line fits";
}

// The Save dialog proposes the mission and its day, so one press saves; a second save of the
// same day proposes the next free name; the first letter typed replaces the proposal whole.
TEST_F(SavedNamesTest, TheSaveDialogProposesAFreeNameThatOnePressSaves) {
  auto run = Run(std::string(kStartFirstMission) + kOptions + kTitleSave + "key Enter\n" +
                 kTitleSave + "pad a\n" + kTitleSave + "text x\nkey Enter\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string first = SavedFile("Mission 1 day 1.VQM");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(SavedFile("Mission 1 day 1 (2).VQM"), first);
  EXPECT_EQ(SavedFile("x.VQM"), first);
}

// A file whose name is not UTF-8 could not be opened by the name shown: it is not listed.
TEST_F(SavedNamesTest, ANameThatIsNoTextIsNotListed) {
  ASSERT_TRUE(SaveMissionTo(*FirstMission(), Saves() / "b.VQM"));
  std::filesystem::copy_file(Saves() / "b.VQM", Saves() / "\xff\xfe.VQM");
  auto run = Run(std::string(kTitleLoad) + "shot listed.png\nkey Down\nkey Down\nkey Enter\n" +
                 kOptions + kTitleSave + "dialog again.VQM\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const gfx::Bitmap listed = Shot("listed.png");
  EXPECT_TRUE(HasInk(listed, ListRow(0)));
  EXPECT_FALSE(HasInk(listed, ListRow(1)));
  EXPECT_EQ(SavedFile("again.VQM"), SavedFile("b.VQM"));
}

// "resume" names the slot the game keeps on leaving: a save under it asks first, typed or
// answered, whether the slot is there or not; Cancel writes nothing.
TEST_F(SavedNamesTest, SavingUnderTheResumeSlotsNameAsksFirst) {
  auto run = Run(std::string(kStartFirstMission) + kOptions + "shot continue.png\n" + kTitleSave +
                 "dialog resume\nshot asked.png\nkey Escape\nshot kept.png\n" + kTitleSave +
                 "text resume\nkey Enter\nshot typed.png\ncontrol 1\n" + kTitleSave +
                 "dialog resume.VQM\nshot again.png\ncontrol 2\n" + kTitleSave + "dialog other\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const gfx::Bitmap shown = Shot("continue.png");
  EXPECT_FALSE(Same(shown, Shot("asked.png")));
  EXPECT_TRUE(Same(shown, Shot("kept.png")));
  EXPECT_TRUE(Same(Shot("asked.png"), Shot("typed.png")));
  EXPECT_FALSE(Same(shown, Shot("again.png")));
  EXPECT_EQ(SavedFile("resume.VQM"), SavedFile("other.VQM"));
}

}  // namespace
}  // namespace morvane::testing
