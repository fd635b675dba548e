#pragma once

#include <SDL.h>

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>

#include "platform/win/message.h"

namespace morvane::window {

// The file of the player's own pad mappings, in SDL's gamecontrollerdb.txt form, in `config`.
std::filesystem::path PadMappingsFile(const std::filesystem::path& config);

// The game controllers plugged in: those present at the start are opened, those plugged in
// later as they come, and each is closed as it goes. Holds SDL's game controller subsystem
// while it lives.
class Pads {
 public:
  // SDL takes the mappings of SDL_GAMECONTROLLERCONFIG itself; those of `mappings` are added
  // when that file exists. A file SDL cannot read or finds nothing in is said on `errors` and
  // left out.
  Pads(const std::optional<std::filesystem::path>& mappings, std::ostream& errors);
  ~Pads();
  Pads(const Pads&) = delete;
  Pads& operator=(const Pads&) = delete;

  // Opens or closes a pad on its hot-plug event; answers the game's button for a press
  // (nothing for any other event).
  std::optional<win::PadButton> Handle(const SDL_Event& e);

  // How many pads are open.
  std::size_t Count() const { return open_.size(); }

 private:
  void Open(int deviceIndex);

  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace morvane::window
