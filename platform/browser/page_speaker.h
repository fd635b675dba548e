#pragma once

#include <string_view>

#include "platform/speech/speaker.h"

namespace morvane::browser {

// The voice of the page: the words go to the page, which always puts them in a live region for
// the player's own screen reader and speaks them itself only once the player turned speech on.
class PageSpeaker : public speech::Speaker {
 public:
  void Hush() override;
  void Say(std::string_view text) override;
  void Voiced(bool on) override;
};

}  // namespace morvane::browser
