#pragma once

#include <string>
#include <vector>

#include "platform/sound/sound_player.h"

namespace morvane::sound {

// Plays nothing and remembers the file name of every sound it was asked for, in order, for
// runs without an audio device.
class RecordingSoundPlayer : public SoundPlayer {
 public:
  void PlayAsync(const std::filesystem::path& path) override {
    played_.push_back(path.filename().string());
  }
  const std::vector<std::string>& Played() const { return played_; }

 private:
  std::vector<std::string> played_;
};

}  // namespace morvane::sound
