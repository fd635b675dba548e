#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/win/message.h"

namespace morvane::win {

struct ModalStep;

// What the player asks of the game beyond its screens, whichever device asked: a host maps its
// keys and buttons to these, and the session above the hosts carries them out.
enum class Command {
  kSpeech,      // speech on or off
  kSayAgain,    // the last words again
  kSwapAB,      // the pad's A and B swapped or not
  kVolume,      // the next step of the sound volume
  kFullScreen,  // full screen or a window
  kScreenshot,  // the screen written to a picture file
  kSettings,    // the Settings page opened or closed
};

// The furthest one turn of the wheel goes, either way: far past any list or text of the game,
// and small enough that the scroll it asks for neither overflows nor takes a long time.
inline constexpr int kMaxWheelNotches = 100;

// One input of the player, in main-window coordinates. A tap is a kDown followed by a kUp at
// the same place; a double tap is a kDoubleTap in place of the second kDown. kClose: the
// player closed the program's window.
struct InputEvent {
  enum class Kind {
    kDown,
    kMove,
    kUp,
    kDoubleTap,
    kText,
    kKey,
    kPad,
    kDialogAnswer,
    kWheel,
    kClose,
    kCommand,
  };

  Kind kind = Kind::kDown;
  Point point{};
  std::u16string text{};               // kText
  Key key = Key::kNone;                // kKey
  Command command = Command::kSpeech;  // kCommand
  PadButton pad = PadButton::kA;       // kPad
  int notches = 0;  // kWheel, at `point`: down (towards the end) > 0; a turn further than
                    // kMaxWheelNotches counts as that far
  // kDialogAnswer: the file chosen in the next file dialog, or none when it was cancelled.
  std::optional<std::filesystem::path> answer{};

  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Where the message loop takes its input: the host's events or a script.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Shows `frame` as painted so far, then waits for the next input. Nothing once the input
  // has ended.
  virtual std::optional<InputEvent> Next(const gfx::Bitmap& frame) = 0;
  // The answer of a file dialog that opens now, when the input already holds one (a script's
  // `dialog` line right after the tap that opened it); nothing means the dialog is shown.
  virtual std::optional<InputEvent> TakeDialogAnswer() { return std::nullopt; }
};

// Receives every input as it is handled, so a session can be written down and played again.
class InputJournal {
 public:
  virtual ~InputJournal() = default;
  virtual void Record(const InputEvent& event) = 0;
};

// Where the program's commands go (see Command): it hears every input before anything else,
// sees it as the player meant it, and takes the commands and the keys and buttons that ask for
// one.
class CommandTaker {
 public:
  virtual ~CommandTaker() = default;
  // The input as the player meant it (a pad's A and B swapped back), which is recorded and
  // handled in its place.
  virtual InputEvent Meant(const InputEvent& event) = 0;
  // Whether it took the input as a command and carried it out.
  virtual bool Take(const InputEvent& event) = 0;
};

// The program's keyboard and pad focus. Keys and pad buttons go to it first; what it does not
// take goes on as below. It hears of every input once handled, and of the loop's start.
class FocusModel {
 public:
  virtual ~FocusModel() = default;
  // Whether the focus took the key or pad button (`event` is kKey or kPad).
  virtual bool TakeKey(const InputEvent& event) = 0;
  // After an input has been handled, or with none as the loop starts.
  virtual void Refresh(const InputEvent* handled) = 0;
  // Words the input being handled brought that no window shows for long (a file saved, the
  // end of a list reached): said once, with what the input changed.
  virtual void Announce(std::u16string words) = 0;
};

// Handles one input completely: a tap goes to the topmost window under it (a tap outside a
// dropped list only folds the list away; during a modal dialog only the dialog takes input),
// moves and lifts go to the window holding the stylus, keys and pad buttons go to the system's
// focus model first (a pad button it leaves goes on as its key), then to the modal dialog (else
// Escape folds a dropped list away, and any other key goes to the main window), the wheel goes
// to the window under it and on to its parents until one scrolls, a dialog answer waits for
// the next file dialog, and a close folds a dropped list away and goes to the main window as
// a kClose message.
void DeliverInput(WindowSystem& system, const InputEvent& event);

// One turn of the loop for one input: turns it into what the player meant, records it (outside
// a modal step that records nothing), lets the command taker have it, else handles it, then
// finishes the modal step it answered. A close first ends the open modal step unanswered, as
// its own close box would, so that the program's window always hears it. A host that cannot block
// (a browser) calls this for each input and RunPendingPaints before each frame; RunMessageLoop does
// the same in a loop.
void HandleInput(WindowSystem& system, const InputEvent& event);

// Opens a modal step; the one open step must have ended first.
void BeginModalStep(WindowSystem& system, ModalStep step);
// Ends the open modal step, answered or not, and calls its `finish`; nothing without one.
void EndModalStep(WindowSystem& system);

// Runs the message loop: paints what waits, takes an input and handles it, until the quit
// message or the end of the input. Returns the quit code, 0 when the input ended.
int RunMessageLoop(WindowSystem& system, InputSource& source, InputJournal* journal);

}  // namespace morvane::win
