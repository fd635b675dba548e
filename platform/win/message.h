#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/gfx/geometry.h"

namespace morvane::gfx {
class Surface;
}

namespace morvane::win {

using gfx::Point;
using gfx::Rect;

class WindowSystem;

// Names one window of a window system. A handle whose window was destroyed names nothing:
// every operation on it does nothing and every question about it gets an empty answer.
struct Hwnd {
  WindowSystem* system = nullptr;
  std::uint32_t id = 0;

  explicit operator bool() const { return system != nullptr && id != 0; }
  friend bool operator==(Hwnd, Hwnd) = default;
};

enum class MessageKind {
  kCreate,       // value: the creation value
  kPaint,        // surface: the window's pixels, clipped to what needs repainting
  kTap,          // point: stylus down, in the window's coordinates
  kDoubleClick,  // point: a second quick tap at about the same place
  kStylusMove,   // point: only to the window that captured the stylus
  kStylusUp,     // point: only to the window that captured the stylus
  kCommand,      // id, code, control: a control tells its parent what happened
  kVScroll,      // code (a ScrollRequest), position, control: a scroll bar was used
  kClose,        // the close box was tapped (for the main window: the program's window was
                 // closed); the default handling destroys the window
  kDestroy,      // the window is going; its children still exist
  kInitDialog,   // value: the dialog's creation value; its controls exist
  kText,         // text: typed characters (only the modal file dialog takes the keyboard)
  kKey,          // key: a named key, to the modal dialog or else the main window
  kWheel,        // point, position: the mouse wheel turned by `position` notches, down > 0
  kOffer,        // value: an Offer* (see offer.h) the window adds its targets and words to
};

// Notification codes of the kCommand message.
constexpr int kClicked = 0;          // a push or radio button was tapped
constexpr int kSelectionChange = 1;  // the user picked an item of a drop-down list

// The request codes of kVScroll that our scroll bar sends, in the handheld's numbering.
enum ScrollRequest : int {
  kLineUp = 0,         // the up arrow was tapped
  kLineDown = 1,       // the down arrow was tapped
  kPageUp = 2,         // the trough above the thumb was tapped
  kPageDown = 3,       // the trough below the thumb was tapped
  kThumbPosition = 4,  // the thumb was let go at `position`
  kThumbTrack = 5,     // the thumb is being dragged, now at `position`
};

enum class Key {
  kNone,
  kBackspace,
  kEnter,
  kEscape,
  kUp,
  kDown,
  kPageUp,
  kPageDown,
  kLeft,
  kRight,
  kTab,
  kShiftTab,
  kSpace,
  kOptions,  // no key of the keyboard: the pad's Start
  kF1,
  kF2,
  kF3,
};

// The buttons of a gamepad, as SDL names them, where the pad has them (the session swaps A and
// B for the Nintendo layout before the game hears of them).
enum class PadButton {
  kA,
  kB,
  kX,
  kY,
  kBack,
  kStart,
  kLeftShoulder,
  kRightShoulder,
  kDpUp,
  kDpDown,
  kDpLeft,
  kDpRight,
};

// What a pad button means, said as the key that means the same: the D-pad moves as the
// arrows, A activates as Enter, B goes back as Escape, the shoulders step as Page Up and
// Page Down, Start opens the options; X, Y and Back mean nothing to the game (kNone).
Key KeyOfPadButton(PadButton button);

struct Message {
  MessageKind kind = MessageKind::kCreate;
  Point point{};
  int id = 0;
  int code = 0;
  int position = 0;
  Hwnd control{};
  std::intptr_t value = 0;
  gfx::Surface* surface = nullptr;
  std::u16string_view text{};
  Key key = Key::kNone;
};

// A window procedure: answers one message sent to one window.
using WindowProc = std::function<std::intptr_t(Hwnd, const Message&)>;

}  // namespace morvane::win
