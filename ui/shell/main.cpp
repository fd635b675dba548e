// The program: one copy at a time in a window, or any number headless on a script.
#include <iostream>
#include <memory>

#include "platform/headless/headless.h"
#include "platform/headless/printing_sound_player.h"
#include "platform/host/host.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound/sdl_sound_player.h"
#include "save/saves_folder.h"
#include "ui/shell/command_line.h"
#include "ui/shell/mission_files.h"
#include "ui/shell/resources.h"
#include "ui/shell/start_up.h"

namespace {

using namespace morvane;

constexpr std::string_view kLockName = "Zelvik";

std::filesystem::path SavesFolder(const ui::CommandLine& options) {
  // A folder that PrepareSavesFolder cannot deliver is still used as given, so a folder the player
  // named is not silently swapped for the default one. Without the option, the current folder is
  // the last resort.
  if (options.saveDir) return PrepareSavesFolder(*options.saveDir).value_or(*options.saveDir);
  return DefaultSavesFolder().value_or(std::filesystem::current_path());
}

// The data folder, whose fonts/ the text is drawn with.
DataFolder Data(const ui::CommandLine& options) {
  DataFolder data = DataFolder::Locate(options.data, host::ProgramPath());
  // StartGame refuses to start when a font cannot draw, so the font folder has to be set before it
  // runs; passing Data(options) to the App constructor sees to that.
  host::SetFontFolder(data.Dir() / "fonts");
  return data;
}

int RunHeadless(const ui::CommandLine& options) {
  win::WindowSystem system;
  headless::PrintingSoundPlayer sound(std::cout);
  ui::App app(system, sound, Data(options), SavesFolder(options));
  if (!ui::StartGame(app, std::cerr)) return 1;
  return headless::RunHeadlessFile(system, *options.script, std::cerr);
}

int RunInWindow(const ui::CommandLine& options) {
  // Held until this function returns. It is declared first and so destroyed last, after the window
  // system, the sound and the app, and the raiseRequested callback can hold a reference to it
  // throughout the run.
  std::optional<host::InstanceLock> lock = host::InstanceLock::Acquire(kLockName);
  if (!lock) {
    host::AskRunningCopyToRaise(kLockName, "Morvane");
    return 0;
  }
  win::WindowSystem system;
  sound::SdlSoundPlayer sound;
  ui::App app(system, sound, Data(options), SavesFolder(options));
  if (!ui::StartGame(app, std::cerr)) return 1;
  sdl::SdlOptions sdlOptions{.scale = options.scale,
                             .record = options.record,
                             .icon = ui::LoadIconResource(ui::kProgramIcon)};
  sdlOptions.raiseRequested = [&lock] { return lock->TakeRaiseRequest().has_value(); };
  int code = sdl::RunSdl(system, sdlOptions, std::cerr);
  // The window closed without Exit (which keeps it itself): the mission under way is kept.
  if (!system.quitCode) ui::KeepResumeSlot(app, std::cerr);
  // With quitCode set, a nonzero code comes from the game's own exit, so the hint about headless
  // play would be out of place.
  if (code != 0 && !system.quitCode) {
    std::cerr << "morvane: to play without a display, run a script of taps with "
                 "`morvane --headless SCRIPT` (see the README)\n";
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<ui::CommandLine> options = ui::ParseCommandLine(argc, argv, std::cerr);
  // The exit code is 2 when the command line gives no options, against 1 when StartGame fails.
  if (!options) return 2;
  return options->script ? RunHeadless(*options) : RunInWindow(*options);
}
