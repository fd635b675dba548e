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
};

}  // namespace morvane::sound
