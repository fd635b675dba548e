#pragma once

#include <iosfwd>
#include <memory>

#include "platform/speech/speaker.h"

namespace morvane::window {

// A voice through speech-dispatcher (its address as SPEECHD_ADDRESS or the user's session
// gives it), or none, after one line on `errors`, when it does not answer.
std::unique_ptr<speech::Speaker> OpenSpeechDispatcher(std::ostream& errors);

}  // namespace morvane::window
