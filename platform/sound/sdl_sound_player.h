#pragma once

#include <cstdint>

#include "platform/sound/sound_player.h"

namespace morvane::sound {

// Plays through SDL's audio: one output device, opened once, whose queue holds the sound that
// plays now. Without an audio device it plays nothing.
class SdlSoundPlayer : public SoundPlayer {
 public:
  SdlSoundPlayer();
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  void PlayAsync(const std::filesystem::path& path) override;

  bool HasDevice() const { return device_ != 0; }
  // Bytes of sound still waiting to be played, in the device's format.
  std::uint32_t QueuedBytes() const;

 private:
  std::uint32_t device_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  std::uint16_t format_ = 0;
  std::uint8_t silence_ = 0;
};

}  // namespace morvane::sound
