#pragma once

#include <filesystem>

namespace morvane::sound {

// Plays wave files without waiting for them.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // Stops any sound still playing and starts the wave file at `path`, read from the file at
  // this call; returns at once and never loops. A missing or broken file plays nothing.
  virtual void PlayAsync(const std::filesystem::path& path) = 0;

  // How loud the sounds that start from now on play, in percent: 0 plays none, 100 as the wave
  // file holds them.
  void SetVolume(int percent) { volume_ = percent < 0 ? 0 : percent > 100 ? 100 : percent; }
  int Volume() const { return volume_; }

 private:
  int volume_ = 100;
};

}  // namespace morvane::sound
