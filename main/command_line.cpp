/*
 * Turns the argument words into a CommandLine and prints the usage text. Each word is tried as a
 * flag without a value, then as one of a setting's two switches, then as an option whose value is
 * the next word; the first word that fails ends the parse. The settings' options and their help
 * come from Settings(), so parser and usage follow that table by themselves. The other options
 * stand in the two tables here, while their help is written by hand in the usage strings, so a
 * change to one needs the other.
 */
#include "main/command_line.h"

#include <algorithm>
#include <string>

namespace morvane::ui {
namespace {

using PathField = std::optional<std::filesystem::path> CommandLine::*;

struct PathOption {
  std::string_view name;
  PathField field;
};

// The parser goes through these rows twice: to learn whether a word is known, and to store its
// value through the member pointer.
constexpr PathOption kPathOptions[] = {
    {"--headless", &CommandLine::script},
    {"--data", &CommandLine::data},
    {"--save-dir", &CommandLine::saveDir},
    {"--record", &CommandLine::record},
};

// The options that take no value, and what each sets.
struct FlagOption {
  std::string_view name;
  void (*set)(CommandLine&);
};

constexpr FlagOption kFlagOptions[] = {
    {"--help", [](CommandLine& o) { o.help = true; }},
    {"--version", [](CommandLine& o) { o.version = true; }},
    {"--check-frames", [](CommandLine& o) { o.checkFrames = true; }},
    {"--reset-records", [](CommandLine& o) { o.resetRecords = true; }},
};

constexpr std::string_view kUsageHead =
    "usage: morvane [OPTION...]\n"
    "       morvane --headless SCRIPT [OPTION...]\n"
    "\n"
    "  --help             print this message and exit\n"
    "  --version          print the version and exit\n"
    "  --data DIR         read the game's content from DIR\n"
    "  --save-dir DIR     keep saved missions in DIR, and the mission records there too\n"
    "  --reset-records    forget how every mission went: the mission files show them unplayed\n";

constexpr std::string_view kUsageTail =
    "  --record FILE      write the session's input to FILE as a script\n"
    "  --headless SCRIPT  play the input in SCRIPT without a display\n"
    "  --check-frames     with --headless: after each line, stop if the screen is not what\n"
    "                     painting every window afresh shows\n"
    "\n"
    "Keys: F1 (or the right mouse button) opens the settings, F2 switches speech on or off,\n"
    "F3 says the last words again. Ctrl+= and Ctrl+- change the scale, F11 or Alt+Enter\n"
    "switch full screen, F12 writes a screenshot.\n"
    "Without a pointer: the arrows move, Tab and Shift+Tab step, Enter or Space acts,\n"
    "Escape goes back, Page Up and Page Down step through the desk icons.\n"
    "Pad: D-pad moves, A acts, B goes back, shoulders step through the desk icons,\n"
    "Start opens the options, Back the settings, Y says the last words again.\n"
    "\n";

// A setting of a flag for each of its two values (--speech, --no-speech).
bool IsSwitch(const Setting& s) {
  // A setting that takes a value leaves its second flag empty.
  return !s.flags[1].empty();
}

// The option of a setting that takes a value: "--volume" of "--volume PERCENT".
std::string_view OptionName(std::string_view flag) {
  // Without a space, find gives npos and substr keeps the whole flag.
  return flag.substr(0, flag.find(' '));
}

// A setting's flag (--speech, --windowed) and the value it gives; nothing for another word.
std::optional<std::pair<SettingId, int>> SettingFlag(std::string_view arg) {
  for (const Setting& s : Settings()) {
    for (int value = 0; value < 2; ++value) {
      // The index of the matching flag is the value itself. Without IsSwitch, an empty argument
      // would match the empty second flag of a setting that takes a value.
      if (IsSwitch(s) && s.flags[value] == arg) return std::pair(s.id, value);
    }
  }
  return std::nullopt;
}

// The setting whose option takes a value after it (--scale N).
const Setting* ValuedSetting(std::string_view arg) {
  for (const Setting& s : Settings()) {
    if (!IsSwitch(s) && OptionName(s.flags[0]) == arg) return &s;
  }
  return nullptr;
}

// "0, 25, 50, 75 or 100"
std::string ValuesSaid(const Setting& s) {
  std::string said;
  for (std::size_t i = 0; i < s.values.size(); ++i) {
    // Only the last value gets " or ": of five, those at 1 to 3 follow a comma and the one at 4
    // follows " or ". A single value gets neither.
    if (i > 0) said += i + 1 == s.values.size() ? " or " : ", ";
    said += s.values[i].kept;
  }
  return said;
}

void PrintOption(std::ostream& out, std::string_view flag, std::string_view help) {
  constexpr std::size_t kHelpColumn = 19;
  // Pads the flag to 19 characters, as the fixed usage lines are: one of 14 gets 5 spaces. The min
  // stops the unsigned subtraction from wrapping, so a flag of 18 or more still gets one space.
  out << "  " << flag << std::string(kHelpColumn - std::min(kHelpColumn - 1, flag.size()), ' ')
      << help << "\n";
}

std::string Shown(const std::optional<std::filesystem::path>& folder) {
  return folder ? folder->string() : "(none can be made)";
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string_view>& args,
                                            std::ostream& errors) {
  CommandLine options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    bool flag = false;
    for (const FlagOption& o : kFlagOptions) {
      if (o.name == arg) {
        o.set(options);
        flag = true;
      }
    }
    if (flag) continue;
    if (std::optional<std::pair<SettingId, int>> given = SettingFlag(arg)) {
      options.settings.push_back(*given);
      continue;
    }
    const Setting* valued = ValuedSetting(arg);
    bool known = valued != nullptr;
    for (const PathOption& o : kPathOptions) known = known || o.name == arg;
    // Tested before the missing value, so an unknown last word is reported as unknown.
    if (!known) {
      errors << "unknown option " << arg << "\n";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      errors << "option " << arg << " needs a value\n";
      return std::nullopt;
    }
    // Stepping past the value keeps it from being read as an option, whatever it looks like:
    // "--data --help" names a folder "--help".
    std::string_view value = args[++i];
    if (valued) {
      std::optional<int> given = ValueOf(*valued, value);
      if (!given) {
        errors << arg << " takes " << ValuesSaid(*valued) << "\n";
        return std::nullopt;
      }
      // Repeats are all kept in order, whereas a repeated path option overwrites the earlier path.
      options.settings.emplace_back(valued->id, *given);
      continue;
    }
    // An empty name would quietly mean the current folder.
    if (value.empty()) {
      errors << "option " << arg << " needs a file or folder name, not an empty one\n";
      return std::nullopt;
    }
    for (const PathOption& o : kPathOptions) {
      if (o.name == arg) options.*o.field = std::filesystem::path(std::string(value));
    }
  }
  return options;
}

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::ostream& errors) {
  // Skips the program's name, so argc must be at least 1. The views point into argv; paths are
  // copied out of them.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return ParseCommandLine(args, errors);
}

void PrintUsage(std::ostream& out, const UsageFolders& folders) {
  out << kUsageHead;
  for (const Setting& s : Settings()) {
    // A switch prints two lines, the flag for value 1 first; a setting with a value prints one,
    // its placeholder included.
    if (IsSwitch(s)) PrintOption(out, s.flags[1], s.help[1]);
    PrintOption(out, s.flags[0], s.help[0]);
  }
  out << kUsageTail << "Data folder:        " << folders.data.string() << "\n"
      << "Saves folder:       " << Shown(folders.saves) << "\n"
      << "Mission records:    " << Shown(folders.records) << "\n"
      << "Settings folder:    " << Shown(folders.settings) << "\n"
      << "Screenshots folder: " << Shown(folders.screenshots) << "\n"
      << "Settings kept:     ";
  // Each key brings its own leading space, which is why the label above is one character shorter
  // than the others.
  for (const Setting& s : Settings()) out << " " << s.key;
  out << "\n";
}

}  // namespace morvane::ui
