#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/session/settings_registry.h"

namespace morvane::ui {

// The program's command line.
struct CommandLine {
  std::optional<std::filesystem::path> script;   // --headless SCRIPT
  std::optional<std::filesystem::path> data;     // --data DIR
  std::optional<std::filesystem::path> saveDir;  // --save-dir DIR
  std::optional<std::filesystem::path> record;   // --record FILE
  bool checkFrames = false;                      // --check-frames
  bool resetRecords = false;                     // --reset-records
  // The settings given (--speech, --volume 50, ...), in order, each as a value of its setting.
  std::vector<std::pair<SettingId, int>> settings;
  bool help = false;     // --help
  bool version = false;  // --version
};

// Nothing, after a message on `errors`, for an unknown option, a missing or empty value or a
// value a setting does not take.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string_view>& args,
                                            std::ostream& errors);
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::ostream& errors);

// The folders a usage message names: what this run would read and write.
struct UsageFolders {
  std::filesystem::path data;
  std::optional<std::filesystem::path> saves;
  std::optional<std::filesystem::path> records;
  std::optional<std::filesystem::path> settings;
  std::optional<std::filesystem::path> screenshots;
};

// Every option, one a line, then the folders.
void PrintUsage(std::ostream& out, const UsageFolders& folders);

}  // namespace morvane::ui
