#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/win/input.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win::testing {

// Feeds a fixed list of inputs and keeps a copy of the frame it was last shown.
class ListSource : public InputSource {
 public:
  explicit ListSource(std::vector<InputEvent> events) : events_(events.begin(), events.end()) {}
  std::optional<InputEvent> Next(const gfx::Bitmap& frame) override {
    shown = frame;
    if (events_.empty()) return std::nullopt;
    InputEvent e = events_.front();
    events_.pop_front();
    return e;
  }
  gfx::Bitmap shown;

 private:
  std::deque<InputEvent> events_;
};

inline InputEvent Down(int x, int y) {
  return {.kind = InputEvent::Kind::kDown, .point = {x, y}};
}
inline InputEvent Up(int x, int y) {
  return {.kind = InputEvent::Kind::kUp, .point = {x, y}};
}

// A tap as the player makes it: down, then lift at the same place.
inline void Tap(WindowSystem& system, int x, int y) {
  DeliverInput(system, Down(x, y));
  DeliverInput(system, Up(x, y));
}

}  // namespace morvane::win::testing
