#include "platform/browser/browser_host.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "base/utf.h"
#include "platform/browser/kept_files.h"
#include "platform/browser/page_hooks.h"
#include "platform/script/script.h"
#include "platform/win/file_dialog.h"
#include "platform/win/input.h"
#include "platform/win/window.h"

namespace morvane::browser {
namespace {

win::WindowSystem* running = nullptr;
std::function<void()> onLeave;
bool quitSent = false;
// The field typed text goes to, as the page was last told of it; none while no text is wanted.
std::optional<win::Rect> textField;
// The focus ring the page was last told of; none until the player uses a key or a button.
std::optional<win::Rect> ringShown;
// Input that came while a save waited for the browser's storage, handled once it has answered,
// so that nothing the player does lands before the game has said whether the save was kept.
std::deque<win::InputEvent> held;

bool Accepting() {
  return running && !running->quitCode;
}

// The page draws the ring over the picture it shows, never into the frame.
void TellFocusRing(const std::optional<win::Rect>& ring) {
  if (ring == ringShown) return;
  ringShown = ring;
  if (ring)
    morvane_page_focus(ring->left, ring->top, ring->Width(), ring->Height());
  else
    morvane_page_focus(0, 0, 0, 0);
}

// Where typed text goes while the open dialog takes it: its name field, or the whole screen
// where it shows none.
std::optional<win::Rect> TextField(const win::WindowSystem& system) {
  if (!win::WantsText(system)) return std::nullopt;
  if (win::Hwnd field = win::FindShownControl(system, win::kFileDialogName)) {
    return win::ScreenRect(field);
  }
  return win::Rect{0, 0, system.Frame().Width(), system.Frame().Height()};
}

// What every call ends with: the paints the input asked for, the frame shown with the focus
// ring over it, and the page told whether typing is wanted and where its field lies (a file
// dialog's name field: a tap there brings up a phone's keyboard) and whether the program ended.
void Finish() {
  win::WindowSystem& system = *running;
  win::RunPendingPaints(system);
  morvane_page_present(system.Frame().Row(0));
  TellFocusRing(system.focusRing);
  if (std::optional<win::Rect> field = TextField(system); field != textField) {
    textField = field;
    if (field)
      morvane_page_text_input(1, field->left, field->top, field->Width(), field->Height());
    else
      morvane_page_text_input(0, 0, 0, 0, 0);
  }
  if (system.quitCode && !quitSent) {
    quitSent = true;
    win::EndModalStep(system);
    morvane_page_quit(*system.quitCode);
  }
}

void Handle(const win::InputEvent& event) {
  if (!Accepting()) return;
  if (services::AwaitingKept()) {
    held.push_back(event);
    return;
  }
  win::HandleInput(*running, event);
  Finish();
}

// The page's answer for a saved file: the save learns whether it was kept (a failure is told
// in a message box), then the input held meanwhile is handled, unless another save waits.
void AnswerKept(const std::filesystem::path& path, const std::optional<std::string>& failure) {
  services::AnswerKept(path, failure);
  if (!Accepting()) return;
  while (!held.empty() && !services::AwaitingKept() && Accepting()) {
    const win::InputEvent event = std::move(held.front());
    held.pop_front();
    win::HandleInput(*running, event);
  }
  Finish();
}

}  // namespace

void Start(win::WindowSystem& system, std::function<void()> leaving) {
  running = &system;
  onLeave = std::move(leaving);
  // As the message loop does when it starts: the focus settles on the first screen.
  if (system.focus) system.focus->Refresh(nullptr);
  Finish();
}

void BetweenInputs(const std::function<void()>& change) {
  if (!Accepting()) return;
  change();
  Finish();
}

void PageSoundPlayer::PlayAsync(const std::filesystem::path& path) {
  morvane_page_sound(path.c_str(), Volume());
}

}  // namespace morvane::browser

// The exports the page calls (contract.md).
extern "C" {

using morvane::win::InputEvent;

EMSCRIPTEN_KEEPALIVE void morvane_input(int kind, int x, int y) {
  static constexpr InputEvent::Kind kKinds[] = {InputEvent::Kind::kDown, InputEvent::Kind::kMove,
                                                InputEvent::Kind::kUp,
                                                InputEvent::Kind::kDoubleTap};
  const morvane::gfx::Bitmap* frame =
      morvane::browser::running ? &morvane::browser::running->Frame() : nullptr;
  if (!frame || kind < 0 || kind > 3 || x < 0 || y < 0 || x >= frame->Width() ||
      y >= frame->Height())
    return;
  morvane::browser::Handle(InputEvent{.kind = kKinds[kind], .point = {x, y}});
}

EMSCRIPTEN_KEEPALIVE void morvane_wheel(int x, int y, int notches) {
  const morvane::gfx::Bitmap* frame =
      morvane::browser::running ? &morvane::browser::running->Frame() : nullptr;
  if (!frame || notches == 0 || x < 0 || y < 0 || x >= frame->Width() || y >= frame->Height())
    return;
  morvane::browser::Handle(
      InputEvent{.kind = InputEvent::Kind::kWheel, .point = {x, y}, .notches = notches});
}

EMSCRIPTEN_KEEPALIVE void morvane_text(const char* utf8) {
  if (!utf8) return;
  morvane::browser::Handle(
      InputEvent{.kind = InputEvent::Kind::kText, .text = morvane::Utf8ToUtf16(utf8)});
}

EMSCRIPTEN_KEEPALIVE void morvane_key(const char* name) {
  if (!name) return;
  if (std::optional<morvane::win::Key> key = morvane::script::KeyFromName(name))
    morvane::browser::Handle(InputEvent{.kind = InputEvent::Kind::kKey, .key = *key});
}

EMSCRIPTEN_KEEPALIVE void morvane_pad(const char* name) {
  if (!name) return;
  if (std::optional<morvane::win::PadButton> button = morvane::script::PadButtonFromName(name))
    morvane::browser::Handle(InputEvent{.kind = InputEvent::Kind::kPad, .pad = *button});
}

EMSCRIPTEN_KEEPALIVE void morvane_command(const char* name) {
  if (!name) return;
  if (std::optional<morvane::win::Command> command = morvane::script::CommandFromName(name))
    morvane::browser::Handle(InputEvent{.kind = InputEvent::Kind::kCommand, .command = *command});
}

EMSCRIPTEN_KEEPALIVE void morvane_dialog_answer(const char* path) {
  std::optional<std::filesystem::path> answer;
  if (path) answer = std::filesystem::path(path);
  morvane::browser::Handle(InputEvent{.kind = InputEvent::Kind::kDialogAnswer, .answer = answer});
}

EMSCRIPTEN_KEEPALIVE int morvane_control_centre(int id) {
  if (!morvane::browser::Accepting()) return -1;
  morvane::win::Hwnd control = morvane::win::FindShownControl(*morvane::browser::running, id);
  if (!control) return -1;
  morvane::win::Rect r = morvane::win::ScreenRect(control);
  return ((r.left + r.right) / 2) << 16 | (r.top + r.bottom) / 2;
}

EMSCRIPTEN_KEEPALIVE void morvane_kept(const char* path, const char* failure) {
  if (!path) return;
  morvane::browser::AnswerKept(path, failure ? std::optional<std::string>(failure) : std::nullopt);
}

EMSCRIPTEN_KEEPALIVE void morvane_leave() {
  if (morvane::browser::Accepting() && morvane::browser::onLeave) morvane::browser::onLeave();
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* morvane_frame() {
  return morvane::browser::running ? morvane::browser::running->Frame().Row(0) : nullptr;
}

}  // extern "C"
