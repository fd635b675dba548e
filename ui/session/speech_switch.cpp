/*
 * Passes the game's words to a host voice that Voice() opens on demand and withholds while speech
 * is off, unless the voice hears either way. Say also records the words for Repeat, while Tell
 * goes straight to the voice.
 */
#include "ui/session/speech_switch.h"

#include <utility>

#include "ui/words/words.h"

namespace morvane::ui {

void SpeechSwitch::Plug(VoiceOpener open, bool hearsEither) {
  open_ = std::move(open);
  hearsEither_ = hearsEither;
  opened_ = false;
  voice_.reset();
  if (speech::Speaker* voice = Voice()) voice->Voiced(on_);
}

speech::Speaker* SpeechSwitch::Voice() {
  if ((!on_ && !hearsEither_) || !open_) return nullptr;
  if (!opened_) {
    // Marked before the opener runs, so one that answers none is not asked again until the next
    // Plug.
    opened_ = true;
    voice_ = open_();
  }
  return voice_.get();
}

void SpeechSwitch::Start(bool on) {
  on_ = on;
  if (speech::Speaker* voice = Voice()) voice->Voiced(on_);
}

void SpeechSwitch::SetOn(bool on) {
  if (on == on_) return;
  // Told while on_ still holds, as Voice() may answer none afterwards; the words for on wait until
  // on_ is set.
  if (!on) Tell(kSpeechOffWords);
  on_ = on;
  if (speech::Speaker* voice = Voice()) voice->Voiced(on_);
  if (on) Tell(kSpeechOnWords);
}

void SpeechSwitch::Tell(std::string_view text) {
  if (speech::Speaker* voice = Voice()) {
    voice->Hush();
    voice->Say(text);
  }
}

void SpeechSwitch::Repeat() {
  speech::Speaker* voice = Voice();
  if (!voice || last_.empty()) return;
  voice->Hush();
  for (const std::string& text : last_) voice->Say(text);
}

void SpeechSwitch::Hush() {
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

}  // namespace morvane::ui
