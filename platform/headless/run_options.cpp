/*
 * Reads the command line strictly in pairs, an option name and then its value. The value of
 * --scale is parsed as a number; other names are looked up in a table that ties each to the path
 * field it fills. The first bad pair writes one line to the error stream and gives nothing, so a
 * caller never gets half-filled options.
 */
#include "platform/headless/run_options.h"

#include <charconv>

namespace morvane::headless {
namespace {

using PathField = std::optional<std::filesystem::path> RunOptions::*;

struct PathOption {
  std::string_view name;
  PathField field;
};

constexpr PathOption kPathOptions[] = {
    {"--headless", &RunOptions::script},
    {"--data", &RunOptions::data},
    {"--save-dir", &RunOptions::saveDir},
    {"--record", &RunOptions::record},
};

}  // namespace

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string_view>& args,
                                          std::ostream& errors) {
  RunOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // Comes before the name is looked at, so a lone last word is told to need a value even when it
    // is no known option.
    if (i + 1 >= args.size()) {
      errors << "option " << arg << " needs a value\n";
      return std::nullopt;
    }
    std::string_view value = args[++i];
    if (arg == "--scale") {
      int n = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // from_chars stops at the first character it cannot use, so the pointer test is what refuses
      // `2x`.
      if (ec != std::errc() || ptr != value.data() + value.size() || n < 1 || n > kMaxScale) {
        errors << "--scale needs a whole number from 1 to " << kMaxScale << "\n";
        return std::nullopt;
      }
      options.scale = n;
      continue;
    }
    bool known = false;
    for (const PathOption& o : kPathOptions) {
      if (o.name == arg) {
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

std::optional<RunOptions> ParseRunOptions(int argc, char** argv, std::ostream& errors) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return ParseRunOptions(args, errors);
}

}  // namespace morvane::headless
