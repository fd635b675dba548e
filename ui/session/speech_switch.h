#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speech/speaker.h"

namespace morvane::ui {

// The game's voice as the player switches it: the game always speaks to it, and it passes the
// words on to the host's voice only while speech is on, or always to a voice that hears them
// either way (the page's live region, which it tells whether speech is on). The host's voice is
// opened the first time it is needed, so nothing is spoken or connected to unasked. It keeps
// the words of the last input that had any, to say them again.
class SpeechSwitch final : public speech::Speaker {
 public:
  using VoiceOpener = std::function<std::unique_ptr<speech::Speaker>()>;
  // Silent until it is given a way to open the host's voice.
  SpeechSwitch() = default;

  // `open` makes the host's voice, or answers none when there is no voice to be had; a voice
  // that hears the words either way is opened at once.
  void Plug(VoiceOpener open, bool hearsEither);

  bool On() const { return on_; }
  // Switched, it says so: "Speech on", or "Speech off" before it falls silent.
  void SetOn(bool on);
  // Sets it without a word, as the game starts.
  void Start(bool on);
  // Says the last words again, while speech is on.
  void Repeat();
  // Says words of the session itself (a setting changed, a screenshot written) at once, which
  // leaves the game's last words as they were.
  void Tell(std::string_view text);

  void Hush() override;
  void Say(std::string_view text) override;

 private:
  speech::Speaker* Voice();

  VoiceOpener open_;
  bool hearsEither_ = false;
  bool on_ = false;
  bool opened_ = false;
  std::unique_ptr<speech::Speaker> voice_;
  std::vector<std::string> last_;
  bool newInput_ = true;
};

}  // namespace morvane::ui
