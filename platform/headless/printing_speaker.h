#pragma once

#include <ostream>
#include <string_view>

#include "platform/speech/speaker.h"

namespace morvane::headless {

// The voice of a headless run: writes `say TEXT`, one line per utterance, as the sounds are
// written, so that tests and scripts hear the game.
class PrintingSpeaker : public speech::Speaker {
 public:
  explicit PrintingSpeaker(std::ostream& out) : out_(out) {}
  void Say(std::string_view text) override {
    out_ << "say " << text << '\n';
    out_.flush();
  }

 private:
  std::ostream& out_;
};

}  // namespace morvane::headless
