#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/win/input.h"
#include "ui/screen/screen_context.h"
#include "ui/session/settings.h"
#include "ui/session/speech_switch.h"

namespace morvane::ui {

// The player's commands (win::Command), carried out here for every host and said in the same
// words everywhere: hosts only map their devices to them. F1 and the pad's Back open the
// Settings page, F2 switches speech, F3 and the pad's Y say the last words again; the pad's A
// and B are swapped here, before anything hears them, while the setting asks for it. Every
// change of a setting takes effect here too, whoever made it.
class HostCommands final : public win::CommandTaker {
 public:
  HostCommands(ScreenContext& context, PlayerSettings& settings);

  // The game's voice, which the focus speaks to and the host plugs its own voice into.
  SpeechSwitch voice;

  // Told of a change of a setting only the host can apply (full screen, the scale, the scaling
  // mode); a host that cannot apply it leaves it unset.
  std::function<void(SettingId)> hostApplies;
  // Opens the Settings page, or closes it when it is open: the shell's.
  std::function<void()> toggleSettings;
  // Writes the screen as a screenshot where the host can: the file written, or nothing when it
  // could not be. Unset where the host takes none.
  std::function<std::optional<std::filesystem::path>()> takeScreenshot;

  // Brings the voice and the sound to the settings as they stand, as the game starts.
  void Start();
  void Carry(win::Command command);

  win::InputEvent Meant(const win::InputEvent& event) override;
  bool Take(const win::InputEvent& event) override;

 private:
  void Changed(SettingId id);
  // Steps a setting and says its new value.
  void StepAndSay(SettingId id);

  ScreenContext& context_;
  PlayerSettings& settings_;
};

// What a setting's value is said as: "Sound volume: 50%".
std::u16string SettingWords(const PlayerSettings& settings, SettingId id);

}  // namespace morvane::ui
