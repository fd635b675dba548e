/*
 * Keeps a map of open controllers in step with what is plugged in and turns their presses into the
 * game's buttons. The constructor and the hot-plug events both go through Open, which adds to the
 * map, while Handle and the destructor close what it holds. Handle has to be fed SDL's events for
 * later pads to be noticed.
 */
#include "platform/window/pads.h"

#include <ostream>
#include <system_error>

#include "platform/window/pad_buttons.h"

namespace morvane::window {

std::filesystem::path PadMappingsFile(const std::filesystem::path& config) {
  return config / "gamecontrollerdb.txt";
}

Pads::Pads(const std::optional<std::filesystem::path>& mappings, std::ostream& errors) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    errors << "morvane: no game pads: " << SDL_GetError() << "\n";
    return;
  }
  // Set only once SDL has started, so that the destructor gives back just what was taken.
  started_ = true;
  std::error_code ec;
  // The error code keeps a failed look at the file from throwing; it then counts as absent.
  if (mappings && std::filesystem::exists(*mappings, ec)) {
    int added = SDL_GameControllerAddMappingsFromFile(mappings->c_str());
    if (added < 0)
      errors << "morvane: the pad mappings " << mappings->string()
             << " were left out: " << SDL_GetError() << "\n";
    else if (added == 0)
      errors << "morvane: the pad mappings " << mappings->string()
             << " hold no mapping for this system\n";
  }
  // Comes after the mappings, since a joystick counts as a game controller only if SDL has a
  // mapping for it.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

Pads::~Pads() {
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Pads::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // SDL also announces pads present at the start as added, so one may come here twice.
  if (open_.contains(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
    open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

std::optional<win::PadButton> Pads::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(e.cdevice.which);
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      // On removal `which` is the instance ID, the map's key; on arrival it is a device index.
      if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
      return PadButtonOfSdl(e.cbutton.button);
    default:
      return std::nullopt;
  }
}

}  // namespace morvane::window
