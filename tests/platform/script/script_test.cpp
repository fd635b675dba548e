// The headless driver's script language: every line form, and the errors of malformed lines.
#include "platform/script/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/script/script_recorder.h"

namespace morvane::script {
namespace {

namespace fs = std::filesystem;

TEST(ScriptTest, ParsesEveryLineForm) {
  // Twelve physical lines give ten entries, because the comment and the blank line produce none.
  auto parsed = ParseScript(
      "# a comment\n\ntap 0 319\ndblclick 5 6\ndrag 1 2 3 4 5 6\ncontrol 1001\n"
      "dialog saves/a b.vqm\ndialog cancel\ntext  two words \nkey Backspace\nshot out.png\r\n"
      "close\n");
  // std::get throws if the parse ended in a ScriptError, so a rejected script fails the test here,
  // before any entry is read.
  auto& lines = std::get<std::vector<ScriptLine>>(parsed);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].points, (std::vector<win::Point>{{0, 319}}));
  // Coordinates pair up in order, so the drag's six numbers become (1,2), (3,4) and (5,6).
  EXPECT_EQ(lines[2].points.size(), 3u);
  EXPECT_EQ(lines[3].controlId, 1001);
  EXPECT_EQ(lines[4].answer, fs::path("saves/a b.vqm"));
  // The word `cancel` is not taken as a file name: it leaves the answer empty.
  EXPECT_EQ(lines[5].answer, std::nullopt);
  // Just one space separates the word from its text; the second leading space and the trailing one
  // are part of what is typed.
  EXPECT_EQ(lines[6].text, u" two words ");
  EXPECT_EQ(lines[7].key, win::Key::kBackspace);
  // This line ends in \r\n, and the carriage return must not become part of the file name.
  EXPECT_EQ(lines[8].file, fs::path("out.png"));
  EXPECT_EQ(lines[9].kind, ScriptLine::Kind::kClose);
}

TEST(ScriptTest, MalformedLinesAreErrorsWithTheirNumber) {
  // Coordinates start at 0 and stop before 240 across and 320 down, so 240 and 320 are the first
  // values refused. A drag needs whole pairs and more than one point.
  const char* bad[] = {"tap 1",     "tap 240 0", "tap 0 320",     "dblclick -1 5", "tap 1 2 3",
                       "tap a b",   "jump 1 2",  "drag 1 2 3",    "control",       "control x",
                       "key Home",  "pad z",     "dialog",        "shot",          "drag 1 2",
                       "close now", "command",   "command louder"};
  for (const char* line : bad) {
    // The good tap and the note put the bad line third: one bad line makes the whole script an
    // error, and the note still counts towards its number.
    auto parsed = ParseScript(std::string("tap 1 1\n# note\n") + line + "\n");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << line;
    EXPECT_EQ(std::get<ScriptError>(parsed).line, 3) << line;
  }
}

TEST(ScriptTest, WheelAndPageKeys) {
  auto parsed = ParseScript("wheel 10 20 -3\nkey PageDown\nkey PageUp\n");
  auto& lines = std::get<std::vector<ScriptLine>>(parsed);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].points, (std::vector<win::Point>{{10, 20}}));
  EXPECT_EQ(lines[0].notches, -3);
  EXPECT_EQ(lines[1].key, win::Key::kPageDown);
  EXPECT_EQ(lines[2].key, win::Key::kPageUp);
  // The count of notches has no default; leaving it out is an error.
  EXPECT_TRUE(std::holds_alternative<ScriptError>(ParseScript("wheel 10 20\n")));
  // A turn is at most kMaxWheelNotches either way; a count past that is the script's error,
  // however far it goes.
  struct Case {
    const char* notches;
    bool read;
  };
  // Both limits are tried from each side, then values up to the ends of a 32-bit int. The lowest,
  // -2147483648, has no positive counterpart there, so a check that negated it first would
  // overflow.
  for (Case c : {Case{"100", true}, Case{"-100", true}, Case{"101", false}, Case{"-101", false},
                 Case{"214748365", false}, Case{"2147483647", false}, Case{"-2147483648", false}}) {
    auto wheel = ParseScript(std::string("wheel 10 20 ") + c.notches + "\n");
    EXPECT_EQ(std::holds_alternative<std::vector<ScriptLine>>(wheel), c.read) << c.notches;
    // Refused counts must all give the range message, however large, and not one about an
    // unreadable number.
    if (const ScriptError* e = std::get_if<ScriptError>(&wheel)) {
      EXPECT_EQ(e->message, "wheel: turns at most 100 notches either way") << c.notches;
    }
  }
}

// Every key, pad button and command a script names reads back as itself, and the recorder writes
// what was pressed in those words, so a session played with keys, a pad or commands replays.
TEST(ScriptTest, KeysPadButtonsAndCommandsByNameAndAsRecorded) {
  const char* keys[] = {"Left",     "Right",     "Up",    "Down",   "Tab",
                        "ShiftTab", "Enter",     "Space", "Escape", "PageUp",
                        "PageDown", "Backspace", "F1",    "F2",     "F3"};
  const char* buttons[] = {
      "a",    "b",      "x",      "y",      "back", "start", "leftshoulder", "rightshoulder",
      "dpup", "dpdown", "dpleft", "dpright"};
  std::string script;
  for (const char* k : keys) script += std::string("key ") + k + "\n";
  for (const char* b : buttons) script += std::string("pad ") + b + "\n";
  const char* commands[] = {"speech",     "say-again",  "swap-ab", "volume",
                            "fullscreen", "screenshot", "settings"};
  for (const char* c : commands) script += std::string("command ") + c + "\n";
  auto parsed = ParseScript(script);
  // The streamed message is evaluated only when the assertion fails, which is when the variant
  // does hold a ScriptError.
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptLine>>(parsed))
      << std::get<ScriptError>(parsed).message;
  std::ostringstream recorded;
  ScriptRecorder recorder(recorded);
  using Kind = win::InputEvent::Kind;
  for (const ScriptLine& line : std::get<std::vector<ScriptLine>>(parsed)) {
    // Events are built from the parsed values, not the names, so the text passes through both
    // parser and recorder. The last branch can assume a command because the script holds only key,
    // pad and command lines.
    recorder.Record(line.kind == ScriptLine::Kind::kKey
                        ? win::InputEvent{.kind = Kind::kKey, .key = line.key}
                    : line.kind == ScriptLine::Kind::kPad
                        ? win::InputEvent{.kind = Kind::kPad, .pad = line.pad}
                        : win::InputEvent{.kind = Kind::kCommand, .command = line.command});
  }
  // The recorder is still alive here, so each line must be written by Record itself and not held
  // back until destruction.
  EXPECT_EQ(recorded.str(), script);
}

}  // namespace
}  // namespace morvane::script
