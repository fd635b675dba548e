/*
 * Turns script text into ScriptLine values, and turns keys, buttons, commands, points and dialog
 * answers back into script words. ParseScript cuts the text into lines, finds each verb in kVerbs
 * and lets ParseArguments check and store the rest; the first bad line ends the parse with its
 * number and a message, and the lines read before it are not returned. The name tables serve both
 * directions, so reading and writing share one spelling. No state is kept between calls.
 */
#include "platform/script/script.h"

#include <charconv>
#include <cstdlib>

#include "base/utf.h"
#include "platform/gfx/surface.h"

namespace morvane::script {
namespace {

using Kind = ScriptLine::Kind;

// A value of the script language and the name a script gives it.
template <class T>
struct Named {
  T value;
  // The tables below fill this with string literals, so the views NameOf hands out stay valid for
  // the whole run.
  std::string_view name;
};

// The match is exact, case included: "Enter" is found, "enter" is not. The table's length N is
// deduced, so a new entry needs no count changed.
template <class T, std::size_t N>
std::optional<T> ValueNamed(const Named<T> (&table)[N], std::string_view name) {
  for (const Named<T>& e : table) {
    if (e.name == name) return e.value;
  }
  return std::nullopt;
}

// Answers an empty view for a value the table does not hold, so a value added to an enum needs its
// entry here before it can be written to a script.
template <class T, std::size_t N>
std::string_view NameOf(const Named<T> (&table)[N], T value) {
  for (const Named<T>& e : table) {
    if (e.value == value) return e.name;
  }
  return {};
}

constexpr Named<win::Key> kKeyNames[] = {
    {win::Key::kBackspace, "Backspace"},
    {win::Key::kEnter, "Enter"},
    {win::Key::kEscape, "Escape"},
    {win::Key::kUp, "Up"},
    {win::Key::kDown, "Down"},
    {win::Key::kLeft, "Left"},
    {win::Key::kRight, "Right"},
    {win::Key::kTab, "Tab"},
    {win::Key::kShiftTab, "ShiftTab"},
    {win::Key::kSpace, "Space"},
    {win::Key::kPageUp, "PageUp"},
    {win::Key::kPageDown, "PageDown"},
    {win::Key::kF1, "F1"},
    {win::Key::kF2, "F2"},
    {win::Key::kF3, "F3"},
};

constexpr Named<win::PadButton> kPadNames[] = {
    {win::PadButton::kA, "a"},
    {win::PadButton::kB, "b"},
    {win::PadButton::kX, "x"},
    {win::PadButton::kY, "y"},
    {win::PadButton::kBack, "back"},
    {win::PadButton::kStart, "start"},
    {win::PadButton::kLeftShoulder, "leftshoulder"},
    {win::PadButton::kRightShoulder, "rightshoulder"},
    {win::PadButton::kDpUp, "dpup"},
    {win::PadButton::kDpDown, "dpdown"},
    {win::PadButton::kDpLeft, "dpleft"},
    {win::PadButton::kDpRight, "dpright"},
};

constexpr Named<win::Command> kCommandNames[] = {
    {win::Command::kSpeech, "speech"},         {win::Command::kSayAgain, "say-again"},
    {win::Command::kSwapAB, "swap-ab"},        {win::Command::kVolume, "volume"},
    {win::Command::kFullScreen, "fullscreen"}, {win::Command::kScreenshot, "screenshot"},
    {win::Command::kSettings, "settings"},
};

struct VerbEntry {
  std::string_view verb;
  Kind kind;
};
// A verb added here also needs its case in ParseArguments, which otherwise answers "unknown line",
// and in ScriptSource::Expand, which turns the line into input.
constexpr VerbEntry kVerbs[] = {
    {"tap", Kind::kTap},       {"dblclick", Kind::kDoubleClick},
    {"drag", Kind::kDrag},     {"control", Kind::kControl},
    {"dialog", Kind::kDialog}, {"text", Kind::kText},
    {"key", Kind::kKey},       {"shot", Kind::kShot},
    {"wheel", Kind::kWheel},   {"close", Kind::kClose},
    {"pad", Kind::kPad},       {"command", Kind::kCommand},
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // A carriage return is dropped only at the end, where a CR LF line ending would leave it.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Whitespace-separated integers; nothing if any word is not one.
std::optional<std::vector<int>> Integers(std::string_view s) {
  // Blank input gives an empty list, not a failure, so callers must check the count as well.
  std::vector<int> out;
  for (s = Trim(s); !s.empty(); s = Trim(s)) {
    std::size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    int value = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that is no digit, so "12px" parses as 12 with ptr at
    // the "p"; the second test refuses it. A number too large for int is refused through ec.
    if (ec != std::errc() || ptr != word.data() + word.size()) return std::nullopt;
    out.push_back(value);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  }
  return out;
}

// Fills `line` from the words after the verb; answers an error message or nothing.
// Reads a name of `table` into `value`, or says which names there are.
template <class T, std::size_t N>
std::optional<std::string> ParseName(const Named<T> (&table)[N], std::string_view rest,
                                     std::string_view what, T& value) {
  if (std::optional<T> named = ValueNamed(table, Trim(rest))) {
    value = *named;
    return std::nullopt;
  }
  // Listing the table itself keeps the message in step with the names accepted; `value` is left as
  // it was.
  std::string message = "unknown " + std::string(what) + " (";
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) message += ", ";
    message += table[i].name;
  }
  return message + ")";
}

// Answers at the first problem found, when `line` may already be partly filled; ParseScript then
// drops that line.
std::optional<std::string> ParseArguments(ScriptLine& line, std::string_view rest) {
  switch (line.kind) {
    case Kind::kTap:
    case Kind::kDoubleClick:
    case Kind::kDrag:
    case Kind::kWheel: {
      std::optional<std::vector<int>> n = Integers(rest);
      if (line.kind == Kind::kWheel) {
        if (!n || n->size() != 3) return "expects X Y NOTCHES (down > 0, up < 0)";
        // Widened before abs, because the lowest int has no positive counterpart in int.
        if (std::abs(static_cast<long long>(n->back())) > win::kMaxWheelNotches)
          return "turns at most " + std::to_string(win::kMaxWheelNotches) + " notches either way";
        line.notches = n->back();
        // With the notches taken off, "wheel 120 160 -3" leaves 120 and 160, which pass the same
        // count and screen checks as a tap.
        n->pop_back();
      }
      // A drag needs at least a start and an end, so four numbers, and an even count so that they
      // pair up; the other verbs take exactly one point. The loop below relies on this when it
      // reads i + 1, as Expand does when it reads p[0].
      bool countOk = line.kind == Kind::kDrag ? n && n->size() >= 4 && n->size() % 2 == 0
                                              : n && n->size() == 2;
      if (!countOk) return "expects X Y coordinates";
      for (std::size_t i = 0; i < n->size(); i += 2) {
        win::Point p{(*n)[i], (*n)[i + 1]};
        if (!win::Rect{0, 0, gfx::kScreenWidth, gfx::kScreenHeight}.Contains(p))
          return "point " + std::to_string(p.x) + "," + std::to_string(p.y) +
                 " lies outside the 240 x 320 screen";
        line.points.push_back(p);
      }
      return std::nullopt;
    }
    case Kind::kControl: {
      std::optional<std::vector<int>> n = Integers(rest);
      if (!n || n->size() != 1) return "expects one control id";
      line.controlId = n->front();
      return std::nullopt;
    }
    case Kind::kDialog:
      if (Trim(rest).empty()) return "expects a file or cancel";
      // For "cancel" the answer is left unset, the form FormatDialog writes back as "dialog
      // cancel".
      if (Trim(rest) != "cancel") line.answer = std::filesystem::path(std::string(Trim(rest)));
      return std::nullopt;
    case Kind::kText:
      // Not trimmed, unlike the other arguments, since spaces here are part of what is typed.
      line.text = Utf8ToUtf16(rest);
      return std::nullopt;
    case Kind::kKey:
      return ParseName(kKeyNames, rest, "key name", line.key);
    case Kind::kPad:
      return ParseName(kPadNames, rest, "button name", line.pad);
    case Kind::kCommand:
      return ParseName(kCommandNames, rest, "command", line.command);
    case Kind::kClose:
      if (!Trim(rest).empty()) return "expects nothing after close";
      return std::nullopt;
    case Kind::kShot:
      if (Trim(rest).empty()) return "expects a file name";
      line.file = std::filesystem::path(std::string(Trim(rest)));
      return std::nullopt;
  }
  // Each kind in kVerbs has a case that returns, so no verb of the table gets here.
  return "unknown line";
}

}  // namespace

// Unlike ParseName, the lookups by name below do not trim, so surrounding spaces make a name
// unknown.
std::optional<win::Key> KeyFromName(std::string_view name) {
  return ValueNamed(kKeyNames, name);
}

std::string_view KeyName(win::Key key) {
  return NameOf(kKeyNames, key);
}

std::optional<win::PadButton> PadButtonFromName(std::string_view name) {
  return ValueNamed(kPadNames, name);
}

std::string_view PadButtonName(win::PadButton button) {
  return NameOf(kPadNames, button);
}

std::optional<win::Command> CommandFromName(std::string_view name) {
  return ValueNamed(kCommandNames, name);
}

std::string_view CommandName(win::Command command) {
  return NameOf(kCommandNames, command);
}

std::variant<std::vector<ScriptLine>, ScriptError> ParseScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so errors and picture names carry the
    // line's place in the script text.
    ++number;
    std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view trimmed = Trim(raw);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    // The verb comes from `trimmed` but `rest` from `raw`: "text  hi " gives the verb "text" and
    // the rest " hi ". Only blanks can precede the verb in `raw`, so the first match of find is
    // the verb itself, and a blank is known to follow it when `space` is found.
    std::size_t space = trimmed.find_first_of(" \t");
    std::string_view verb = trimmed.substr(0, space);
    // A text line keeps its string exactly, spaces included, after the one separating space.
    std::string_view rest = space == std::string_view::npos
                                ? std::string_view{}
                                : raw.substr(raw.find(verb) + verb.size() + 1);
    const VerbEntry* entry = nullptr;
    for (const VerbEntry& v : kVerbs) {
      if (v.verb == verb) entry = &v;
    }
    if (!entry) return ScriptError{number, "unknown line \"" + std::string(verb) + "\""};
    ScriptLine line{.kind = entry->kind, .number = number};
    // The verb is put before the message, as in "tap: expects X Y coordinates".
    if (std::optional<std::string> error = ParseArguments(line, rest))
      return ScriptError{number, std::string(verb) + ": " + *error};
    lines.push_back(std::move(line));
  }
  return lines;
}

// Works for any verb followed by points: "drag" with (10,10) and (50,10) gives "drag 10 10 50 10".
// Neither the count nor the screen bounds are checked here; ParseArguments does that when the line
// is read.
std::string FormatTap(std::string_view verb, const std::vector<win::Point>& points) {
  std::string line(verb);
  for (win::Point p : points) line += " " + std::to_string(p.x) + " " + std::to_string(p.y);
  return line;
}

std::string FormatDialog(const std::optional<std::filesystem::path>& answer) {
  return answer ? "dialog " + answer->string() : "dialog cancel";
}

}  // namespace morvane::script
