#include "main/command_line.h"

#include <charconv>

#include "platform/window/window_host.h"

namespace morvane::ui {
namespace {

using PathField = std::optional<std::filesystem::path> CommandLine::*;

struct PathOption {
  std::string_view name;
  PathField field;
};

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
    {"--fullscreen", [](CommandLine& o) { o.fullScreen = true; }},
    {"--windowed", [](CommandLine& o) { o.fullScreen = false; }},
    {"--check-frames", [](CommandLine& o) { o.checkFrames = true; }},
    {"--reset-records", [](CommandLine& o) { o.resetRecords = true; }},
    {"--speech", [](CommandLine& o) { o.speech = true; }},
    {"--no-speech", [](CommandLine& o) { o.speech = false; }},
    {"--swap-ab", [](CommandLine& o) { o.swapAB = true; }},
    {"--no-swap-ab", [](CommandLine& o) { o.swapAB = false; }},
};

constexpr std::string_view kUsage =
    "usage: morvane [OPTION...]\n"
    "       morvane --headless SCRIPT [OPTION...]\n"
    "\n"
    "  --help             print this message and exit\n"
    "  --version          print the version and exit\n"
    "  --data DIR         read the game's content from DIR\n"
    "  --save-dir DIR     keep saved missions in DIR, and the mission records there too\n"
    "  --reset-records    forget how every mission went: the mission files show them unplayed\n"
    "  --scale N          draw each screen pixel as N x N window pixels (1 to 16; remembered)\n"
    "  --fullscreen       start in full screen (remembered)\n"
    "  --windowed         start in a window (remembered)\n"
    "  --speech           say what the game shows, through speech-dispatcher (remembered);\n"
    "                     with --headless, write it as say lines\n"
    "  --no-speech        say nothing (remembered)\n"
    "  --swap-ab          swap the pad's A and B, for the Nintendo layout (remembered)\n"
    "  --no-swap-ab       A and B where the pad has them (remembered)\n"
    "  --record FILE      write the session's input to FILE as a script\n"
    "  --headless SCRIPT  play the input in SCRIPT without a display\n"
    "  --check-frames     with --headless: after each line, stop if the screen is not what\n"
    "                     painting every window afresh shows\n"
    "\n"
    "Keys: Ctrl+= and Ctrl+- change the scale, F11 or Alt+Enter switch full screen,\n"
    "F12 writes a screenshot. F2 switches speech on or off, F3 says the last words again.\n"
    "Without a pointer: the arrows move, Tab and Shift+Tab step, Enter or Space acts,\n"
    "Escape goes back, Page Up and Page Down step through the desk icons.\n"
    "Pad: D-pad moves, A acts, B goes back, shoulders step through the desk icons,\n"
    "Start opens the options.\n"
    "\n";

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
    bool known = arg == "--scale";
    for (const PathOption& o : kPathOptions) known = known || o.name == arg;
    if (!known) {
      errors << "unknown option " << arg << "\n";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      errors << "option " << arg << " needs a value\n";
      return std::nullopt;
    }
    std::string_view value = args[++i];
    if (arg == "--scale") {
      int n = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || ptr != value.data() + value.size() || n < 1 ||
          n > window::kMaxScale) {
        errors << "--scale needs a whole number from 1 to " << window::kMaxScale << "\n";
        return std::nullopt;
      }
      options.scale = n;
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
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return ParseCommandLine(args, errors);
}

void PrintUsage(std::ostream& out, const UsageFolders& folders) {
  out << kUsage << "Data folder:        " << folders.data.string() << "\n"
      << "Saves folder:       " << Shown(folders.saves) << "\n"
      << "Mission records:    " << Shown(folders.records) << "\n"
      << "Settings folder:    " << Shown(folders.settings) << "\n"
      << "Screenshots folder: " << Shown(folders.screenshots) << "\n";
}

}  // namespace morvane::ui
