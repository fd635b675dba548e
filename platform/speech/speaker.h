#pragma once

#include <string_view>

namespace morvane::speech {

// Says the game's words aloud for players who play by ear. Everything said for one input
// comes as one run of Say calls after Hush, so a player who moves on quickly is not kept
// waiting for words about what is gone.
class Speaker {
 public:
  virtual ~Speaker() = default;
  // Stops whatever is still being said.
  virtual void Hush() {}
  // Says `text` (UTF-8) after what is being said.
  virtual void Say(std::string_view text) = 0;
  // Told whether the player has speech on, for a voice that hears the words either way (the
  // page's live region, read by the player's own screen reader) and speaks them only while on.
  virtual void Voiced(bool /*on*/) {}
};

}  // namespace morvane::speech
