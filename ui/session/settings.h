#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/session/settings_registry.h"

namespace morvane::ui {

// The player's settings as they stand: at their defaults and for the run only, until they are
// loaded from the machine's services (Keep), after which every change is kept there too.
class PlayerSettings {
 public:
  PlayerSettings();

  // Loads every setting kept through the services, and keeps each change from now on.
  void Keep();

  // The value of a setting (an index into its values); none for one the host chooses.
  std::optional<int> Value(SettingId id) const;
  bool On(SettingId id) const { return Value(id) == 1; }
  // The value as the Settings page shows it ("Off", "3"); "Automatic" while the host chooses.
  std::u16string_view Shown(SettingId id) const;

  // Sets a value (a valid index), keeps it when kept, and tells `changed` when it changed.
  void Set(SettingId id, int value);
  // The next value, after the last the first again.
  void Step(SettingId id);

  // Told of every change.
  std::function<void(SettingId)> changed;

 private:
  std::vector<std::optional<int>> values_;  // by SettingId
  bool kept_ = false;
};

}  // namespace morvane::ui
