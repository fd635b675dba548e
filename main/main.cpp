// The program: one copy at a time in a window, or any number headless on a script.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>

#include "base/utf.h"
#include "main/command_line.h"
#include "platform/headless/headless.h"
#include "platform/headless/printing_sound_player.h"
#include "platform/headless/printing_speaker.h"
#include "platform/script/recording_file.h"
#include "platform/services/services.h"
#include "platform/sound/sdl_sound_player.h"
#include "platform/window/speech_dispatcher.h"
#include "platform/window/window_host.h"
#include "save/saves_folder.h"
#include "ui/session/screenshots.h"
#include "ui/shell/mission_files.h"
#include "ui/shell/mission_records_kept.h"
#include "ui/shell/resources.h"
#include "ui/shell/start_up.h"
#include "ui/words/words.h"
#include "version.h"

namespace {

using namespace morvane;

constexpr std::string_view kLockName = "Zelvik";

static_assert(ui::kLargestScale == window::kMaxScale,
              "the scale setting spans the window's scales");

// Where saves go when the player's data folder cannot be made: a folder of the player's own
// that the message names, never the current folder.
std::optional<std::filesystem::path> FallbackSavesFolder() {
  std::optional<std::filesystem::path> folder = services::FallbackFolder();
  return folder ? std::optional(*folder / "saves") : std::nullopt;
}

// A folder no save can be written to (nothing can be made under a device): when no folder of
// the player's own can be had, every save fails and says so rather than landing elsewhere.
constexpr std::string_view kNoSavesFolder = "/dev/null/morvane-saves";

// The saves folder, the mission records, and what the player must be told of them when they
// are not the usual ones.
struct SavesFolderChoice {
  std::filesystem::path folder;
  std::optional<std::filesystem::path> records;
  std::u16string notice{};
};

// The mission records lie beside the saves folder the game keeps (in $XDG_DATA_HOME/morvane),
// or in the folder the player named with --save-dir, so that a run with a folder of its own
// never touches the player's records.
std::optional<std::filesystem::path> RecordsFile(
    const ui::CommandLine& options, const std::optional<std::filesystem::path>& saves) {
  if (options.saveDir) return *options.saveDir / "records";
  if (saves) return saves->parent_path() / "records";
  return std::nullopt;
}

SavesFolderChoice SavesFolder(const ui::CommandLine& options) {
  if (options.saveDir) {
    return {PrepareSavesFolder(*options.saveDir).value_or(*options.saveDir),
            RecordsFile(options, options.saveDir)};
  }
  if (std::optional<std::filesystem::path> folder = DefaultSavesFolder()) {
    return {*folder, RecordsFile(options, folder)};
  }
  std::optional<std::filesystem::path> fallback = FallbackSavesFolder();
  if (fallback && PrepareSavesFolder(*fallback)) {
    std::cerr << "morvane: no saves folder can be made in your home folder; saved missions go to "
              << fallback->string() << "\n";
    return {*fallback, RecordsFile(options, fallback), ui::SavesFolderElsewhere(*fallback)};
  }
  std::cerr << "morvane: no saves folder can be made; missions cannot be saved\n";
  // The records then last for the run.
  return {std::filesystem::path(kNoSavesFolder), std::nullopt, ui::NoSavesFolder()};
}

// Forgets the mission records before the game starts when the player asked (--reset-records).
// False, after saying why on `errors`, when they were to be forgotten and could not be.
bool ResetRecordsIfAsked(const ui::CommandLine& options, const SavesFolderChoice& saves,
                         std::ostream& errors) {
  if (!options.resetRecords || !saves.records) return true;
  return ui::ResetMissionRecords(*saves.records, errors);
}

// The data folder, whose fonts/ the text is drawn with.
DataFolder Data(const ui::CommandLine& options) {
  return DataFolder::Locate(options.data, services::ProgramPath());
}

// The folders the usage names, found as a run would find them (only the fallback folder, for
// a player without a home folder, is made).
ui::UsageFolders Folders(const ui::CommandLine& options) {
  std::optional<std::filesystem::path> data = services::UserFolderPath(services::UserFolder::kData);
  std::optional<std::filesystem::path> saves = options.saveDir ? options.saveDir
                                               : data          ? std::optional(*data / "saves")
                                                               : FallbackSavesFolder();
  return {.data = DataFolder::Locate(options.data, services::ProgramPath()).Dir(),
          .saves = saves,
          .records = RecordsFile(options, saves),
          .settings = services::UserFolderPath(services::UserFolder::kConfig),
          .screenshots = ui::ScreenshotFolder()};
}

// The settings the command line gives: for the run, and kept when the settings are.
void GiveSettings(const ui::CommandLine& options, ui::PlayerSettings& settings) {
  for (auto [id, value] : options.settings) settings.Set(id, value);
}

// The file --record writes, or none without the option; false when it is asked for and
// cannot be made. A recording that cannot be written is said on standard error and, in a
// window, where the player may see no standard error, in the desktop's message box too.
bool OpenRecording(const ui::CommandLine& options, bool inWindow,
                   std::unique_ptr<script::RecordingFile>& recording) {
  if (!options.record) return true;
  recording = script::RecordingFile::Open(*options.record, [inWindow](const std::string& message) {
    std::cerr << message << std::endl;
    if (inWindow) window::ShowProblem("Morvane", message);
  });
  return recording != nullptr;
}

// The run's exit status once its recording is closed: a recording that lost input fails the
// run that played well.
int AfterRecording(std::unique_ptr<script::RecordingFile>& recording, int code) {
  if (recording && !recording->Finish() && code == 0) return 1;
  return code;
}

// Writes the game's screen as the next screenshot; its file is named on standard output, a
// failure on standard error.
std::function<std::optional<std::filesystem::path>()> Screenshots(const win::WindowSystem& system) {
  return [&system] {
    std::optional<std::filesystem::path> shot = ui::WriteScreenshot(system.Frame());
    if (shot)
      std::cout << "morvane: screenshot saved as " << shot->string() << std::endl;
    else
      std::cerr << "morvane: the screenshot could not be written\n";
    return shot;
  };
}

int RunHeadless(const ui::CommandLine& options) {
  // Made before the script is read, the recording would empty a script it named.
  std::error_code same;
  if (options.record && std::filesystem::equivalent(*options.script, *options.record, same)) {
    std::cerr << "morvane: --record " << options.record->string()
              << " names the script being played; name another file\n";
    return 2;
  }
  std::unique_ptr<script::RecordingFile> recording;
  if (!OpenRecording(options, false, recording)) return 1;
  win::WindowSystem system;
  headless::PrintingSoundPlayer sound(std::cout);
  const SavesFolderChoice saves = SavesFolder(options);
  if (!ResetRecordsIfAsked(options, saves, std::cerr)) return 1;
  ui::App app(system, sound, Data(options), saves.folder, saves.records);
  // A script plays the same everywhere: the player's kept settings are neither read nor
  // changed, only those the command line gives hold.
  GiveSettings(options, app.settings);
  app.commands.voice.Plug([] { return std::make_unique<headless::PrintingSpeaker>(std::cout); },
                          false);
  app.commands.takeScreenshot = Screenshots(system);
  app.commands.Start();
  if (!ui::StartGame(app, std::cerr, saves.notice)) return 1;
  const win::FrameCheck check = app.FrameCheck();
  int code = headless::RunHeadlessFile(system, *options.script, std::cerr,
                                       options.checkFrames ? &check : nullptr, recording.get());
  return AfterRecording(recording, code);
}

// How the picture fills the window, as the scaling setting says: its values are whole pixels,
// then fit.
window::ScalingMode Scaling(const ui::PlayerSettings& settings) {
  return settings.Value(ui::SettingId::kScaling) == 1 ? window::ScalingMode::kFit
                                                      : window::ScalingMode::kWholeNumber;
}

// Whether the command line gives the scale, which then wins over the window's last size.
bool ScaleGiven(const ui::CommandLine& options) {
  return std::ranges::any_of(
      options.settings, [](const auto& given) { return given.first == ui::SettingId::kScale; });
}

void PrintHeadlessHint() {
  std::cerr << "morvane: to play without a display, run a script of taps with "
               "`morvane --headless SCRIPT` (see the README)\n";
}

int RunInWindow(const ui::CommandLine& options) {
  std::optional<services::InstanceLock> lock = services::InstanceLock::Acquire(kLockName);
  if (!lock) {
    // Not a failure: the player is sent to the copy that runs.
    std::cerr << (services::AskRunningCopyToRaise(kLockName)
                      ? "morvane: Morvane is already running; its window was raised\n"
                      : "morvane: Morvane is already running, but its window could not be "
                        "raised\n");
    return 0;
  }
  if (!lock->Held()) {
    std::cerr << "morvane: cannot take the lock " << services::LockFilePath(kLockName).string()
              << "; another copy of the game may run at the same time\n";
  }
  std::unique_ptr<script::RecordingFile> recording;
  if (!OpenRecording(options, true, recording)) return 1;
  // The display before the sound: without one, the game's message comes alone, with no
  // complaint of the sound library's about a missing card before it.
  std::optional<window::Video> video = window::StartVideo(kDesktopId, std::cerr);
  if (!video) {
    PrintHeadlessHint();
    return 1;
  }
  win::WindowSystem system;
  sound::SdlSoundPlayer sound;
  const SavesFolderChoice saves = SavesFolder(options);
  if (std::ostringstream reset; !ResetRecordsIfAsked(options, saves, reset)) {
    std::cerr << reset.str() << std::flush;
    window::ShowProblem("Morvane cannot start", reset.str());
    return 1;
  }
  ui::App app(system, sound, Data(options), saves.folder, saves.records);
  app.settings.Keep();
  GiveSettings(options, app.settings);
  app.commands.voice.Plug([] { return window::OpenSpeechDispatcher(std::cerr); }, false);
  app.commands.takeScreenshot = Screenshots(system);
  app.commands.Start();
  // A player who started the game from the desktop sees no standard error: what stops it
  // before its window opens is shown in a message box too.
  std::ostringstream startUp;
  bool started = ui::StartGame(app, startUp, saves.notice);
  std::cerr << startUp.str() << std::flush;
  if (!started) {
    window::ShowProblem("Morvane cannot start", startUp.str());
    return 1;
  }
  const std::optional<int> scale = app.settings.Value(ui::SettingId::kScale);
  window::WindowOptions windowOptions{.scale = scale ? std::optional(*scale + 1) : std::nullopt,
                                      .scaleGiven = ScaleGiven(options),
                                      .fullScreen = app.settings.On(ui::SettingId::kFullScreen),
                                      .scaling = Scaling(app.settings),
                                      .journal = recording.get(),
                                      .icon = ui::LoadIconResource(ui::kProgramIcon)};
  windowOptions.raiseRequested = [&lock] { return lock->TakeRaiseRequest(); };
  // The scale the player chooses (Ctrl+= and Ctrl+-) is the scale setting's value.
  windowOptions.scaleShown = [&app](int shown) {
    app.settings.Set(ui::SettingId::kScale, shown - 1);
  };
  window::WindowDisplay* display = nullptr;
  windowOptions.plugDisplay = [&display](window::WindowDisplay* d) { display = d; };
  app.commands.hostApplies = [&app, &display](ui::SettingId id) {
    if (!display) return;
    if (id == ui::SettingId::kFullScreen) display->SetFullScreen(app.settings.On(id));
    if (std::optional<int> scale = app.settings.Value(ui::SettingId::kScale);
        id == ui::SettingId::kScale && scale)
      display->SetScale(*scale + 1);
    if (id == ui::SettingId::kScaling) display->SetScaling(Scaling(app.settings));
  };
  int code = window::RunWindow(system, *video, windowOptions, std::cerr);
  // Ended by a stop signal rather than by Exit or the closed window (which keep it
  // themselves): there is no one to ask, so the mission under way is kept if it can be, and
  // a failure is said on standard error.
  if (!system.quitCode) ui::KeepResumeSlot(app, std::cerr);
  if (code != 0 && !system.quitCode) PrintHeadlessHint();
  return AfterRecording(recording, code);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<ui::CommandLine> options = ui::ParseCommandLine(argc, argv, std::cerr);
  if (!options) {
    ui::PrintUsage(std::cerr, Folders({}));
    return 2;
  }
  if (options->help) {
    ui::PrintUsage(std::cout, Folders(*options));
    return 0;
  }
  if (options->version) {
    std::cout << "morvane " << kVersion << "\n";
    return 0;
  }
  return options->script ? RunHeadless(*options) : RunInWindow(*options);
}
