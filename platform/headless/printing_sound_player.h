#pragma once

#include <ostream>

#include "platform/sound/sound_player.h"

namespace morvane::headless {

// The sound device of a headless run: plays nothing and writes `sound NAME.wav`, one line per
// sound asked for, so that scripts' expected output can name the sounds; with the volume off,
// nothing.
class PrintingSoundPlayer : public sound::SoundPlayer {
 public:
  explicit PrintingSoundPlayer(std::ostream& out) : out_(out) {}
  void PlayAsync(const std::filesystem::path& path) override {
    if (Volume() == 0) return;
    out_ << "sound " << path.filename().string() << '\n';
    out_.flush();
  }

 private:
  std::ostream& out_;
};

}  // namespace morvane::headless
