#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace morvane::ui {

// The player's settings. None changes a rule, a random draw or a saved mission.
enum class SettingId { kScale, kScaling, kFullScreen, kSpeech, kSwapAB, kVolume };

// One value a setting may take: as it is kept and given on the command line, and as the
// Settings page shows and says it.
struct SettingValue {
  std::string_view kept;
  std::u16string_view shown;
};

// One setting: its key (the file it is kept in, its name in the page's storage and its
// option), its name on the Settings page, its values and which of them holds until the
// player chooses (none: the host chooses, as the scale that fits the display).
struct Setting {
  SettingId id;
  std::string_view key;
  std::u16string_view name;
  std::span<const SettingValue> values;
  std::optional<int> byDefault;
  // The command line: a switch of two values has a flag for each, the first value's first
  // (--no-speech, --speech); any other setting has one option that takes its value
  // ("--volume PERCENT"). The words of --help go with each.
  std::array<std::string_view, 2> flags;
  std::array<std::string_view, 2> help;
  // Only a desktop window can apply it: the page of the browser leaves it out.
  bool windowOnly = false;
};

// Every setting, in the order the Settings page and --help list them.
std::span<const Setting> Settings();
const Setting& SettingOf(SettingId id);
// The value of `setting` kept or given as `text`, if it is one.
std::optional<int> ValueOf(const Setting& setting, std::string_view text);

// The largest scale of kScale: its values are the scales from 1.
inline constexpr int kLargestScale = 16;

// The sound volume of each value of kVolume, in percent.
int VolumePercent(int value);

}  // namespace morvane::ui
