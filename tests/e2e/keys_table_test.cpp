// The README's table of keys says what the keys and the pad's buttons do: each row's button
// stands for that row's keys, and every key and button the game gives a meaning to has its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win/input.h"

namespace morvane::testing {
namespace {

using win::Key;
using win::PadButton;

// The README's names for keys and buttons.
const std::map<std::string, std::vector<Key>> kKeyNames = {
    {"arrow keys", {Key::kUp, Key::kDown, Key::kLeft, Key::kRight}},
    {"Tab", {Key::kTab}},
    {"Shift+Tab", {Key::kShiftTab}},
    {"Enter", {Key::kEnter}},
    {"Space", {Key::kSpace}},
    {"Escape", {Key::kEscape}},
    {"Page Up", {Key::kPageUp}},
    {"Page Down", {Key::kPageDown}},
};
const std::map<std::string, std::vector<PadButton>> kButtonNames = {
    {"D-pad", {PadButton::kDpUp, PadButton::kDpDown, PadButton::kDpLeft, PadButton::kDpRight}},
    {"A", {PadButton::kA}},
    {"B", {PadButton::kB}},
    {"left and right shoulder", {PadButton::kLeftShoulder, PadButton::kRightShoulder}},
    {"Start", {PadButton::kStart}},
};

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream in(row.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

std::vector<std::string> Names(const std::string& cell) {
  std::vector<std::string> names;
  std::stringstream in(cell);
  for (std::string name; std::getline(in, name, ',');) {
    names.push_back(name.substr(name.find_first_not_of(' ')));
  }
  return names;
}

TEST(KeysTableTest, EachButtonStandsForItsRowsKeysAndEveryKeyHasItsRow) {
  std::ifstream readme(std::string(MORVANE_TEST_SOURCE_DIR) + "/../README.md");
  ASSERT_TRUE(readme);
  std::vector<std::vector<std::string>> rows;
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("| keyboard | pad |")) inTable = true;
    if (inTable && !line.starts_with("|")) break;
    if (inTable && !line.starts_with("| keyboard") && !line.starts_with("|---"))
      rows.push_back(Cells(line));
  }
  ASSERT_FALSE(rows.empty());
  std::vector<Key> keys;
  std::vector<PadButton> buttons;
  for (const std::vector<std::string>& row : rows) {
    SCOPED_TRACE(row[0] + " | " + row[1]);
    std::vector<Key> rowKeys;
    for (const std::string& name : Names(row[0])) {
      if (kKeyNames.contains(name))
        rowKeys.insert(rowKeys.end(), kKeyNames.at(name).begin(), kKeyNames.at(name).end());
    }
    keys.insert(keys.end(), rowKeys.begin(), rowKeys.end());
    if (!kButtonNames.contains(row[1])) continue;
    for (PadButton button : kButtonNames.at(row[1])) {
      buttons.push_back(button);
      const Key key = win::KeyOfPadButton(button);
      // A button of a row without keys acts for a key of its own (Start opens the options).
      if (!rowKeys.empty()) {
        EXPECT_NE(std::ranges::find(rowKeys, key), rowKeys.end());
      }
    }
  }
  for (const auto& [name, named] : kKeyNames) {
    for (Key key : named) EXPECT_NE(std::ranges::find(keys, key), keys.end()) << name;
  }
  for (const auto& [name, named] : kButtonNames) {
    for (PadButton button : named)
      EXPECT_NE(std::ranges::find(buttons, button), buttons.end()) << name;
  }
}

}  // namespace
}  // namespace morvane::testing
