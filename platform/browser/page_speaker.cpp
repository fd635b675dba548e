#include "platform/browser/page_speaker.h"

#include <string>

#include "platform/browser/page_hooks.h"

namespace morvane::browser {

void PageSpeaker::Hush() {
  morvane_page_hush();
}

void PageSpeaker::Say(std::string_view text) {
  // The page reads a terminated string; the view may not be one.
  const std::string words(text);
  morvane_page_say(words.c_str());
}

void PageSpeaker::Voiced(bool on) {
  morvane_page_speech(on ? 1 : 0);
}

}  // namespace morvane::browser
