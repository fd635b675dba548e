/*
 * Keeps the table of the player's settings as constant data and answers lookups in it. Elsewhere a
 * setting's value is an index into its list here, so the order of a list decides what an index
 * means. ValueOf goes from kept or typed text to an index, and VolumePercent from a volume index
 * to a number.
 */
#include "ui/session/settings_registry.h"

#include <charconv>

namespace morvane::ui {
namespace {

// On has to stay at index 1, since PlayerSettings::On compares with 1; the flags and help of a
// switch follow this order too.
constexpr SettingValue kOffOn[] = {{"0", u"Off"}, {"1", u"On"}};

constexpr SettingValue kScales[] = {
    {"1", u"1"},   {"2", u"2"},   {"3", u"3"},   {"4", u"4"},   {"5", u"5"},   {"6", u"6"},
    {"7", u"7"},   {"8", u"8"},   {"9", u"9"},   {"10", u"10"}, {"11", u"11"}, {"12", u"12"},
    {"13", u"13"}, {"14", u"14"}, {"15", u"15"}, {"16", u"16"},
};

// Index i is scale i + 1, so the last index, 15, is scale 16. Changing one side alone stops the
// build.
static_assert(std::size(kScales) == kLargestScale);

constexpr SettingValue kScalings[] = {{"whole", u"Whole pixels"}, {"fit", u"Fit the window"}};

constexpr SettingValue kVolumes[] = {
    {"0", u"Off"}, {"25", u"25%"}, {"50", u"50%"}, {"75", u"75%"}, {"100", u"100%"},
};

// The order differs from that of SettingId, so an entry is found by its id, not by its position.
// byDefault is an index: 4 for the volume is 100%.
constexpr Setting kSettings[] = {
    {.id = SettingId::kSpeech,
     .key = "speech",
     .name = u"Speech",
     .values = kOffOn,
     .byDefault = 0,
     .flags = {"--no-speech", "--speech"},
     .help = {"say nothing (remembered)",
              "say what the game shows, through speech-dispatcher (remembered);\n"
              "                     with --headless, write it as say lines"}},
    {.id = SettingId::kVolume,
     .key = "volume",
     .name = u"Sound volume",
     .values = kVolumes,
     .byDefault = 4,
     .flags = {"--volume PERCENT"},
     .help = {"sound volume: 0 (off), 25, 50, 75 or 100 (remembered)"}},
    {.id = SettingId::kSwapAB,
     .key = "swap-ab",
     .name = u"Swap A and B",
     .values = kOffOn,
     .byDefault = 0,
     .flags = {"--no-swap-ab", "--swap-ab"},
     .help = {"A and B where the pad has them (remembered)",
              "swap the pad's A and B, for the Nintendo layout (remembered)"}},
    {.id = SettingId::kFullScreen,
     .key = "fullscreen",
     .name = u"Full screen",
     .values = kOffOn,
     .byDefault = 0,
     .flags = {"--windowed", "--fullscreen"},
     .help = {"start in a window (remembered)", "start in full screen (remembered)"},
     .windowOnly = true},
    {.id = SettingId::kScale,
     .key = "scale",
     .name = u"Scale",
     .values = kScales,
     .byDefault = std::nullopt,
     .flags = {"--scale N"},
     .help = {"draw each screen pixel as N x N window pixels (1 to 16; remembered)"},
     .windowOnly = true},
    {.id = SettingId::kScaling,
     .key = "scaling",
     .name = u"Scaling",
     .values = kScalings,
     .byDefault = 0,
     .flags = {"--scaling MODE"},
     .help = {"whole: every screen pixel the same whole number of window pixels;\n"
              "                     fit: the picture as large as the window holds (remembered)"}},
};

}  // namespace

std::span<const Setting> Settings() {
  return kSettings;
}

const Setting& SettingOf(SettingId id) {
  for (const Setting& s : kSettings) {
    if (s.id == id) return s;
  }
  // An id with no entry still needs a reference to answer, so it gets the speech setting.
  return kSettings[0];
}

// The match is exact: for the volume "75" gives 3, while "75%" gives none.
std::optional<int> ValueOf(const Setting& setting, std::string_view text) {
  for (std::size_t i = 0; i < setting.values.size(); ++i) {
    if (setting.values[i].kept == text) return static_cast<int>(i);
  }
  return std::nullopt;
}

int VolumePercent(int value) {
  // An index outside the list counts as full volume.
  if (value < 0 || value >= static_cast<int>(std::size(kVolumes))) return 100;
  const std::string_view kept = kVolumes[value].kept;
  int percent = 100;
  // Index 1 reads "25" and gives 25.
  std::from_chars(kept.data(), kept.data() + kept.size(), percent);
  return percent;
}

}  // namespace morvane::ui
