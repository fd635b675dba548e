#pragma once

#include <filesystem>
#include <functional>

#include "platform/sound/sound_player.h"
#include "platform/win/window_system.h"

namespace morvane::browser {

// The browser host: the page calls the program's exports (contract.md) for each input, and
// every call handles its input with the one message loop's HandleInput, runs the pending
// paints and presents the frame before it returns. Nothing waits and nothing loops here.
//
// Starts taking the page's calls for `system`, whose program windows already exist, and
// presents the first frame. `system` must live as long as the page. `leaving` runs when the
// page is hidden or closed, the browser's way of closing the window.
void Start(win::WindowSystem& system, std::function<void()> leaving);

// Runs `change`, something the page brought into the game from outside it between two inputs,
// then paints and presents as after an input. Nothing once the program has ended.
void BetweenInputs(const std::function<void()>& change);

// The sound device of the page: the page plays the wave file itself with WebAudio.
class PageSoundPlayer : public sound::SoundPlayer {
 public:
  void PlayAsync(const std::filesystem::path& path) override;
};

}  // namespace morvane::browser
