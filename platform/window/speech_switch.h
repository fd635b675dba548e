#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speech/speaker.h"

namespace morvane::window {

// The game's voice as the player switches it: the game always speaks to it, and it passes the
// words on to the real voice only while speech is on. The real voice is opened the first time
// speech is on, so nothing is spoken or connected to unasked. It keeps the words of the last
// input that had any, to say them again.
class SpeechSwitch final : public speech::Speaker {
 public:
  using VoiceOpener = std::function<std::unique_ptr<speech::Speaker>()>;
  // `open` makes the real voice, or answers none when there is no voice to be had.
  SpeechSwitch(VoiceOpener open, bool on);

  bool On() const { return on_; }
  // Switched on, it says "Speech on"; switched off, it stops what is being said.
  void SetOn(bool on);
  // Says the last words again, while speech is on.
  void Repeat();

  void Hush() override;
  void Say(std::string_view text) override;

 private:
  speech::Speaker* Voice();

  VoiceOpener open_;
  bool on_;
  bool opened_ = false;
  std::unique_ptr<speech::Speaker> voice_;
  std::vector<std::string> last_;
  bool newInput_ = true;
};

}  // namespace morvane::window
