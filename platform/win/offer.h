#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/message.h"

namespace morvane::win {

// Something a tap can act on, for the keyboard, the pad and the speech: activating it is a tap
// at `tap` (the centre of `rect` unless the window says otherwise).
struct Target {
  enum class Kind {
    kPlain,
    kTextField,    // keeps Enter, Up, Down and Backspace for itself
    kDeskIcon,     // stepped through with Page Up and Page Down
    kOptionsIcon,  // a desk icon that the pad's Start activates
    kScrollText,   // a text longer than its box: keeps Up and Down, which scroll it a line
  };
  Rect rect{};  // in the window's coordinates as offered, the main window's once collected
  std::u16string label;
  Kind kind = Kind::kPlain;
  std::optional<Point> tap{};
  // The current choice of an open list: the focus starts on it.
  bool chosen = false;

  Point TapPoint() const {
    return tap.value_or(Point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  }
};

// What one window offers when asked with kOffer: its targets, in its own coordinates, the
// words it says when it shows or they change (from the line where they first differ: a window
// puts what changes alone, such as a count, on a line of its own), and the keys it keeps for
// itself while it shows (a page that scrolls with the arrows).
struct Offer {
  std::vector<Target> targets;
  std::u16string words;
  std::vector<Key> ownKeys;
};

// The offer a kOffer message asks a window to add to.
inline Offer& OfferOf(const Message& message) {
  return *reinterpret_cast<Offer*>(message.value);
}

// One window's offer, its targets moved to main-window coordinates.
struct WindowOffer {
  std::uint32_t window = 0;
  Offer offer;
};

// The offers of every shown, enabled window of the layer that takes input now (the dropped
// list while one is down, else the modal dialog while one is open, else the main window and
// everything in it), parents before children, siblings in stacking order. A target that a tap
// at its point would not reach (covered by another window, a control of its own among them, or
// off its window) is left out.
std::vector<WindowOffer> CollectOffers(const WindowSystem& system);

}  // namespace morvane::win
