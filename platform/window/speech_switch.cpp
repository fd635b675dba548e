/*
 * Forwards speech to a real voice opened on demand, while recording the words even when speech is
 * off. Voice() is the gate the other methods go through: it gives null when off or when opening
 * gave none.
 */
#include "platform/window/speech_switch.h"

#include <utility>

namespace morvane::window {

SpeechSwitch::SpeechSwitch(VoiceOpener open, bool on) : open_(std::move(open)), on_(on) {}

speech::Speaker* SpeechSwitch::Voice() {
  if (!on_) return nullptr;
  if (!opened_) {
    // Set before the attempt, so an opener that answered none is not asked again.
    opened_ = true;
    voice_ = open_();
  }
  return voice_.get();
}

void SpeechSwitch::SetOn(bool on) {
  if (on == on_) return;
  // Hushing must precede the change of on_, because Voice() gives null once speech is off.
  if (speech::Speaker* voice = Voice()) voice->Hush();
  on_ = on;
  if (speech::Speaker* voice = Voice()) voice->Say("Speech on");
}

void SpeechSwitch::Repeat() {
  speech::Speaker* voice = Voice();
  if (!voice || last_.empty()) return;
  voice->Hush();
  for (const std::string& text : last_) voice->Say(text);
}

void SpeechSwitch::Hush() {
  // The old words stay until the next Say, so Repeat still works after a hush.
  newInput_ = true;
  if (speech::Speaker* voice = Voice()) voice->Hush();
}

void SpeechSwitch::Say(std::string_view text) {
  // The first words after a hush begin a new input's words: the old ones are gone.
  if (newInput_) last_.clear();
  newInput_ = false;
  last_.emplace_back(text);
  if (speech::Speaker* voice = Voice()) voice->Say(text);
}

}  // namespace morvane::window
