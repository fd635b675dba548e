/*
 * Reads the arguments strictly as pairs of name and value: the scale is parsed as a number, the
 * rest are stored as paths through a table of member pointers. The first error writes one line and
 * gives no result, so a caller never gets half-read options.
 */
#include "ui/shell/command_line.h"

#include <charconv>

#include "platform/sdl/sdl_backend.h"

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

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string_view>& args,
                                            std::ostream& errors) {
  CommandLine options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // Tested before the name is looked up, so a last argument standing alone is reported as
    // lacking a value even when unknown.
    if (i + 1 >= args.size()) {
      errors << "option " << arg << " needs a value\n";
      return std::nullopt;
    }
    std::string_view value = args[++i];
    if (arg == "--scale") {
      int n = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // from_chars stops at the first character it cannot use, so "2x" yields 2 but is refused
      // because ptr is short of the end.
      if (ec != std::errc() || ptr != value.data() + value.size() || n < 1 || n > sdl::kMaxScale) {
        errors << "--scale needs a whole number from 1 to " << sdl::kMaxScale << "\n";
        return std::nullopt;
      }
      options.scale = n;
      continue;
    }
    bool known = false;
    for (const PathOption& o : kPathOptions) {
      if (o.name == arg) {
        // A repeated option overwrites the earlier value.
        options.*o.field = std::filesystem::path(std::string(value));
        known = true;
      }
    }
    if (!known) {
      errors << "unknown option " << arg << "\n";
      return std::nullopt;
    }
  }
  return options;
}

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::ostream& errors) {
  // Skips the program's name, so argc must be at least 1.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return ParseCommandLine(args, errors);
}

}  // namespace morvane::ui
