#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

namespace morvane::win {

class InputSource;
class InputJournal;
class FocusModel;
class CommandTaker;

// What a control keeps besides the common window fields.
struct ControlState {
  virtual ~ControlState() = default;
};

struct WindowData {
  std::uint32_t id = 0;
  std::uint32_t parent = 0;             // 0 for the main window
  std::vector<std::uint32_t> children;  // creation order
  Rect rect{};                          // in the parent's coordinates
  bool visible = false;
  bool enabled = true;
  bool destroying = false;
  // Taps pass through to what lies beneath (static texts, pictures, group boxes).
  bool passesTaps = false;
  // Draws only lines and labels, so the parent shows through it and is not clipped by it,
  // and it repaints with whatever of its parent repaints (group boxes).
  bool seeThrough = false;
  // Lies above every other window of the main window (dropped lists, modal dialogs).
  bool topmost = false;
  int controlId = 0;
  std::u16string text;
  WindowProc proc;
  std::unique_ptr<ControlState> state;
  // Repaint requests waiting for the next pass, in window coordinates.
  std::vector<Rect> invalid;
  bool eraseInvalid = false;
};

// A modal dialog (a message box, a file dialog) open and waiting for its answer: a step of the
// one message loop, never a loop of its own. While it is open the dialog alone takes input and
// paints. After each input the loop asks `answered`, and once it says yes, ends the step and
// calls `finish`, which hands the answer on. A loop that ends first calls `finish` too. While a
// step is open the journal records none of the input, unless the step asks it to.
struct ModalStep {
  std::uint32_t dialog = 0;
  // Typed text has a field to go to (a file dialog's name): a host with a keyboard of its own
  // on screen shows it only then.
  bool takesText = false;
  // Its input is recorded as any other (a page whose taps mean the same on every replay);
  // otherwise the step records its answer itself.
  bool recordsInput = false;
  std::function<bool()> answered;
  std::function<void()> finish;
};

// One screen's windows, the frame they draw into, and the state of the message loop. Every
// window handle points back to its system, so the window functions need no global state.
class WindowSystem {
 public:
  WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;
  ~WindowSystem();

  gfx::Bitmap& Frame() { return frame_; }
  const gfx::Bitmap& Frame() const { return frame_; }

  WindowData* Find(std::uint32_t id);
  const WindowData* Find(std::uint32_t id) const;
  WindowData* Find(Hwnd h) { return h.system == this ? Find(h.id) : nullptr; }
  Hwnd Handle(std::uint32_t id) { return Hwnd{this, id}; }
  std::uint32_t MainId() const { return mainId_; }

  WindowData& Add(std::unique_ptr<WindowData> window);
  void Remove(std::uint32_t id);
  std::uint32_t NextId() { return nextId_++; }
  void SetMain(std::uint32_t id) { mainId_ = id; }

  const WindowProc* ClassProc(const std::u16string& name) const;
  bool AddClass(const std::u16string& name, WindowProc proc);

  // The loop's end.
  std::optional<int> quitCode;

  // The folder the controls' and dialogs' font files are read from: the fonts/ of the data
  // folder beside the program, until the program names the data folder it opened.
  std::filesystem::path fontFolder;

  // The window holding the stylus between its down and its lift.
  std::uint32_t capture = 0;
  // The dropped list of a drop-down list, and how to fold it away: a tap anywhere else only
  // folds it.
  std::uint32_t popup = 0;
  std::function<void()> dismissPopup;
  // The modal step the loop is in, if any (see ModalStep).
  std::optional<ModalStep> modal;

  // Where the running message loop takes its input and records it; set by the loop.
  InputSource* input = nullptr;
  InputJournal* journal = nullptr;
  // The program's keyboard and pad focus, if it has one (see FocusModel), and where the host
  // draws the focus ring over the picture it presents, in frame coordinates: never into the
  // frame, so shots and saved files do not depend on it. None hides the ring.
  FocusModel* focus = nullptr;
  // Where the program's commands go, if anywhere (see CommandTaker).
  CommandTaker* commands = nullptr;
  std::optional<Rect> focusRing;
  // File dialog answers given ahead of their dialog, oldest first.
  std::deque<std::optional<std::filesystem::path>> queuedAnswers;

 private:
  gfx::Bitmap frame_;
  std::map<std::uint32_t, std::unique_ptr<WindowData>> windows_;
  std::map<std::u16string, WindowProc> classes_;
  std::uint32_t nextId_ = 1;
  std::uint32_t mainId_ = 0;
};

// The window of the open modal dialog while it stands; 0 when none is open.
std::uint32_t ModalDialog(const WindowSystem& system);

// Whether typed text has somewhere to go: a modal dialog with a text field is open.
bool WantsText(const WindowSystem& system);

// Stops a debug build at a programmer error in the use of the window system (`ok` false):
// a handle of the wrong kind, a class never registered.
void AssertCorrectUse(bool ok, const char* error);

// Whether a window exists and keeps a control state of type T.
template <class T>
bool HoldsState(Hwnd h) {
  WindowData* w = h ? h.system->Find(h) : nullptr;
  return w && dynamic_cast<T*>(w->state.get());
}

// The control state of type T kept by a window; null when the window is gone. A window of
// another kind is a programmer error.
template <class T>
T* StateOf(Hwnd h) {
  WindowData* w = h ? h.system->Find(h) : nullptr;
  if (!w) return nullptr;
  T* state = dynamic_cast<T*>(w->state.get());
  AssertCorrectUse(state != nullptr, "the window is not a control of this kind");
  return state;
}

// Creates a window with a procedure of its own (controls and dialogs), the way
// CreateAppWindow does for registered classes.
Hwnd CreateWindowWithProc(WindowSystem& system, const WindowSpec& spec, WindowProc proc,
                          std::unique_ptr<ControlState> state);

// Sets how a window takes taps and shows what lies under it (see WindowData).
void SetWindowTraits(Hwnd window, bool passesTaps, bool seeThrough, bool topmost);

// The shown part of a window in frame coordinates: its rectangle cut by its ancestors', less
// its shown children that are not see-through and the topmost windows above it.
gfx::Region VisibleRegion(const WindowSystem& system, std::uint32_t id);

// Requests a repaint, in every shown window, of whatever of it shows inside `area` (frame
// coordinates): used when something that covered the area goes away.
void InvalidateScreenArea(WindowSystem& system, const Rect& area, bool erase);

}  // namespace morvane::win
