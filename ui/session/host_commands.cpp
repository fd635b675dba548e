/*
 * Carries out the player's commands and puts changed settings into effect. An input event is
 * matched to a command, which steps a setting, speaks, takes a screenshot or toggles the settings
 * page. A stepped setting comes back through the change callback, so a change made elsewhere takes
 * the same path.
 */
#include "ui/session/host_commands.h"

#include "base/utf.h"
#include "ui/layout/asset_manifest.h"
#include "ui/words/words.h"

namespace morvane::ui {
namespace {

using Kind = win::InputEvent::Kind;

// The keys and pad buttons that ask for a command rather than go to the game.
template <typename Input>
struct Binding {
  Input input;
  win::Command command;
};
constexpr Binding<win::Key> kKeyCommands[] = {
    {win::Key::kF1, win::Command::kSettings},
    {win::Key::kF2, win::Command::kSpeech},
    {win::Key::kF3, win::Command::kSayAgain},
};
constexpr Binding<win::PadButton> kPadCommands[] = {
    {win::PadButton::kBack, win::Command::kSettings},
    {win::PadButton::kY, win::Command::kSayAgain},
};

// Gives the first binding that matches, or none when the input belongs to the game. The array is
// taken by reference so that its length is deduced.
template <typename Input, std::size_t N>
std::optional<win::Command> BoundTo(const Binding<Input> (&bindings)[N], Input input) {
  for (const Binding<Input>& b : bindings) {
    if (b.input == input) return b.command;
  }
  return std::nullopt;
}

std::optional<win::Command> CommandOf(const win::InputEvent& event) {
  if (event.kind == Kind::kCommand) return event.command;
  if (event.kind == Kind::kKey) return BoundTo(kKeyCommands, event.key);
  if (event.kind == Kind::kPad) return BoundTo(kPadCommands, event.pad);
  return std::nullopt;
}

}  // namespace

std::u16string SettingWords(const PlayerSettings& settings, SettingId id) {
  return std::u16string(SettingOf(id).name) + u": " + std::u16string(settings.Shown(id));
}

HostCommands::HostCommands(ScreenContext& context, PlayerSettings& settings)
    : context_(context), settings_(settings) {
  // The callback holds this object's address, so the object must stay in place for as long as the
  // settings can report a change.
  settings_.changed = [this](SettingId id) { Changed(id); };
}

void HostCommands::Start() {
  voice.Start(settings_.On(SettingId::kSpeech));
  // The callback runs only on a change, so the volume already in the settings has to be applied by
  // hand once.
  Changed(SettingId::kVolume);
}

void HostCommands::Changed(SettingId id) {
  switch (id) {
    case SettingId::kSpeech:
      voice.SetOn(settings_.On(id));
      return;
    case SettingId::kVolume:
      // A setting without a chosen value counts as the first one, index 0.
      context_.sound.SetVolume(VolumePercent(settings_.Value(id).value_or(0)));
      return;
    case SettingId::kSwapAB:
      // Nothing to apply: the swap is read afresh for each pad event.
      return;
    case SettingId::kFullScreen:
    case SettingId::kScale:
    case SettingId::kScaling:
      if (hostApplies) hostApplies(id);
      return;
  }
}

void HostCommands::StepAndSay(SettingId id) {
  // The step comes first, so that the words name the new value and a new volume is already in
  // effect.
  settings_.Step(id);
  voice.Tell(Utf16ToUtf8(SettingWords(settings_, id)));
}

void HostCommands::Carry(win::Command command) {
  switch (command) {
    case win::Command::kSpeech:
      // Unlike the other settings stepped here, speech has no words told from this place; the
      // change callback switches the voice.
      settings_.Step(SettingId::kSpeech);
      return;
    case win::Command::kSayAgain:
      voice.Repeat();
      return;
    case win::Command::kSwapAB:
      StepAndSay(SettingId::kSwapAB);
      return;
    case win::Command::kVolume:
      StepAndSay(SettingId::kVolume);
      return;
    case win::Command::kFullScreen:
      StepAndSay(SettingId::kFullScreen);
      return;
    case win::Command::kScreenshot: {
      // A host that takes no screenshots ends up with the same words as a failed one, and the
      // camera sound plays only for a file that was written.
      std::optional<std::filesystem::path> shot = takeScreenshot ? takeScreenshot() : std::nullopt;
      if (shot) PlaySound(context_, layout::kCameraSound.Utf16());
      voice.Tell(shot ? kScreenshotSavedWords : kScreenshotFailedWords);
      return;
    }
    case win::Command::kSettings:
      if (toggleSettings) toggleSettings();
      return;
  }
}

win::InputEvent HostCommands::Meant(const win::InputEvent& event) {
  if (event.kind != Kind::kPad || !settings_.On(SettingId::kSwapAB)) return event;
  win::InputEvent meant = event;
  // Both tests read the original event, not the copy; testing the copy would turn A into B and
  // straight back into A.
  if (event.pad == win::PadButton::kA) meant.pad = win::PadButton::kB;
  if (event.pad == win::PadButton::kB) meant.pad = win::PadButton::kA;
  return meant;
}

bool HostCommands::Take(const win::InputEvent& event) {
  std::optional<win::Command> command = CommandOf(event);
  // False leaves the event to the game.
  if (!command) return false;
  Carry(*command);
  return true;
}

}  // namespace morvane::ui
