/*
 * Plays an input script against a window system and turns the outcome into an exit code.
 * RunHeadlessFile loads the file, RunHeadless parses the whole text before any input is played,
 * and a ScriptSource then feeds the message loop. Parse errors and playback errors both leave
 * through Fail.
 */
#include "platform/headless/headless.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/headless/script_source.h"

namespace morvane::headless {
namespace {

// Scripts are small; anything larger is not one.
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;

int Fail(std::ostream& errors, const std::string& name, const script::ScriptError& e) {
  errors << name << ":" << e.line << ": " << e.message << "\n";
  return 1;
}

}  // namespace

int RunHeadless(win::WindowSystem& system, std::string_view scriptText,
                const std::string& scriptName, std::ostream& errors, const win::FrameCheck* check,
                win::InputJournal* journal) {
  auto parsed = script::ParseScript(scriptText);
  if (const script::ScriptError* e = std::get_if<script::ScriptError>(&parsed))
    return Fail(errors, scriptName, *e);
  ScriptSource source(system, std::move(std::get<std::vector<script::ScriptLine>>(parsed)), check,
                      scriptName);
  win::RunMessageLoop(system, source, journal);
  // A quit code outranks a playback error: once it is set, the answer is 0 even if the source
  // holds an error.
  if (source.Error() && !system.quitCode) return Fail(errors, scriptName, *source.Error());
  return 0;
}

int RunHeadlessFile(win::WindowSystem& system, const std::filesystem::path& script,
                    std::ostream& errors, const win::FrameCheck* check,
                    win::InputJournal* journal) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(script, ec);
  std::ifstream in(script, std::ios::binary);
  // The size is tested before the content is loaded, and file_size reports failure through ec
  // instead of throwing.
  if (ec || !in || size > kMaxScriptBytes) {
    errors << script.string() << ": cannot read the script\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return RunHeadless(system, text.str(), script.string(), errors, check, journal);
}

}  // namespace morvane::headless
