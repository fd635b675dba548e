/*
 * Holds the chosen value of each setting as an index into its list of values, with none meaning
 * automatic. Values start at their defaults, kept ones may replace them, and later changes are
 * stored and reported.
 */
#include "ui/session/settings.h"

#include "platform/services/services.h"

namespace morvane::ui {
namespace {

std::size_t Slot(SettingId id) {
  return static_cast<std::size_t>(id);
}

}  // namespace

PlayerSettings::PlayerSettings() : values_(Settings().size()) {
  for (const Setting& s : Settings()) values_[Slot(s.id)] = s.byDefault;
}

void PlayerSettings::Keep() {
  kept_ = true;
  for (const Setting& s : Settings()) {
    std::optional<std::string> kept = services::LoadSetting(s.key);
    // Missing or unrecognised text leaves the default. No change is reported from here.
    if (std::optional<int> value = kept ? ValueOf(s, *kept) : std::nullopt)
      values_[Slot(s.id)] = value;
  }
}

std::optional<int> PlayerSettings::Value(SettingId id) const {
  return values_[Slot(id)];
}

std::u16string_view PlayerSettings::Shown(SettingId id) const {
  std::optional<int> value = Value(id);
  return value ? SettingOf(id).values[*value].shown : u"Automatic";
}

void PlayerSettings::Set(SettingId id, int value) {
  const Setting& s = SettingOf(id);
  if (value < 0 || value >= static_cast<int>(s.values.size())) return;
  // Saved even when the value is the same, so choosing the default also records it.
  if (kept_) services::SaveSetting(s.key, s.values[value].kept);
  if (values_[Slot(id)] == value) return;
  values_[Slot(id)] = value;
  if (changed) changed(id);
}

void PlayerSettings::Step(SettingId id) {
  const int count = static_cast<int>(SettingOf(id).values.size());
  std::optional<int> value = Value(id);
  // With three values the steps run automatic, 0, 1, 2, 0.
  Set(id, value ? (*value + 1) % count : 0);
}

}  // namespace morvane::ui
