#include "platform/window/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <ostream>

#include "base/utf.h"
#include "platform/gfx/surface.h"
#include "platform/services/services.h"
#include "platform/win/input.h"
#include "platform/window/focus_ring.h"
#include "platform/window/frame_layout.h"
#include "platform/window/frame_picture.h"
#include "platform/window/pads.h"
#include "platform/window/stop_signals.h"
#include "platform/window/window_place.h"

namespace morvane::window {
namespace {

using Kind = win::InputEvent::Kind;

// How often the wait for input looks for a stop signal and a request to come to the front.
constexpr int kPollMilliseconds = 500;

struct KeyEntry {
  SDL_Keycode code;
  win::Key key;
};
constexpr KeyEntry kKeys[] = {
    {SDLK_BACKSPACE, win::Key::kBackspace},
    {SDLK_RETURN, win::Key::kEnter},
    {SDLK_KP_ENTER, win::Key::kEnter},
    {SDLK_ESCAPE, win::Key::kEscape},
    {SDLK_UP, win::Key::kUp},
    {SDLK_DOWN, win::Key::kDown},
    {SDLK_PAGEUP, win::Key::kPageUp},
    {SDLK_PAGEDOWN, win::Key::kPageDown},
    {SDLK_LEFT, win::Key::kLeft},
    {SDLK_RIGHT, win::Key::kRight},
    {SDLK_TAB, win::Key::kTab},
    {SDLK_SPACE, win::Key::kSpace},
    {SDLK_F1, win::Key::kF1},
    {SDLK_F2, win::Key::kF2},
    {SDLK_F3, win::Key::kF3},
};

// The usable area of the display the window is on, less the window's frame where a window
// manager draws one.
Size UsableArea(SDL_Window* window) {
  SDL_Rect usable{0, 0, gfx::kScreenWidth, gfx::kScreenHeight};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable);
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
    top = left = bottom = right = 0;
  return {usable.w - left - right, usable.h - top - bottom};
}

// The largest scale at which the whole window stays on its display: no scale, asked for or
// remembered, may put part of the game off screen.
int ScaleCap(SDL_Window* window) {
  return FittingScale(UsableArea(window), kMaxScale);
}

// SDL counts the clicks of a quick run 1, 2, 3, 4…; the game's window system pairs them: the
// second of each pair is a double tap, the third a tap again.
Kind PressKind(int clicks) {
  return clicks >= 2 && clicks % 2 == 0 ? Kind::kDoubleTap : Kind::kDown;
}

// Puts the window in full screen on its display, or back to a window at `place` (centred where
// it has no position). Without a window manager nobody answers SDL's request for full screen
// and the window would stay as it was, showing a slice of the picture laid out for the whole
// display; so the window is first made borderless and laid over the display by hand.
// `frame` is the size of the window manager's frame left of and above the window.
void ShowFullScreen(SDL_Window* window, bool fullScreen, const Place& place, gfx::Point frame) {
  if (fullScreen) {
    SDL_Rect bounds{0, 0, gfx::kScreenWidth, gfx::kScreenHeight};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowSize(window, place.size.width, place.size.height);
  if (place.at)
    SDL_SetWindowPosition(window, place.at->x + frame.x, place.at->y + frame.y);
  else
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Brings the window to the front for a second copy of the game: a minimised window is
// restored first, which a raise alone leaves in the dock.
void BringToFront(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

// The host's window and its events as the message loop's input.
class WindowSource : public win::InputSource, public WindowDisplay {
 public:
  WindowSource(const win::WindowSystem& system, const Video& video, SDL_Window* window,
               SDL_Renderer* renderer, FramePicture& picture, const Opening& opening,
               bool fullScreen, Pads& pads, const WindowOptions& options)
      : system_(system),
        video_(video),
        window_(window),
        renderer_(renderer),
        picture_(picture),
        scale_(opening.scale),
        place_(opening.place),
        scaling_(options.scaling),
        fullScreen_(fullScreen),
        pads_(pads),
        options_(options) {}

  std::optional<win::InputEvent> Next(const gfx::Bitmap& frame) override {
    frame_ = &frame;
    Present();
    FollowTextField();
    SDL_Event e;
    while (WaitEvent(e)) {
      if (std::optional<win::InputEvent> input = Translate(e)) return input;
    }
    return std::nullopt;
  }

  // Where the window was last shown in a window.
  const Place& LastPlace() const { return place_; }

 private:
  Size WindowSize() const {
    Size s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
  }
  Size DrawableSize() const {
    Size s;
    SDL_GetRendererOutputSize(renderer_, &s.width, &s.height);
    return s;
  }
  // Blocks until the next host event; false once a stop signal came. Signals and requests
  // from another copy of the game come on no SDL event, so the wait wakes twice a second to
  // look for them.
  bool WaitEvent(SDL_Event& e) {
    for (;;) {
      if (CaughtStopSignal() != 0) return false;
      if (SDL_WaitEventTimeout(&e, kPollMilliseconds)) return true;
      if (options_.raiseRequested && options_.raiseRequested()) BringToFront(window_);
    }
  }

  int Scale() const { return fullScreen_ ? kMaxScale : scale_; }

  void Present() {
    if (!frame_) return;
    FrameLayout l = LayOutFrame(WindowSize(), DrawableSize(), Scale(), scaling_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    picture_.Draw(*frame_, l);
    if (system_.focusRing) DrawFocusRing(renderer_, *system_.focusRing, l);
    SDL_RenderPresent(renderer_);
  }

  // Typed text is asked of SDL only while a text field takes it (on a Steam Deck, asking
  // shows the on-screen keyboard); otherwise Space is a key, not a typed space.
  void FollowTextField() {
    const bool wanted = win::WantsText(system_);
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }

  std::optional<gfx::Point> ToFrame(int x, int y, bool clamp) const {
    return WindowToFrame({x, y}, WindowSize(), DrawableSize(), Scale(), clamp, scaling_);
  }

  void SetScale(int scale) override {
    const int shown = std::clamp(scale, 1, ScaleCap(window_));
    const bool changed = shown != scale_;
    scale_ = shown;
    // A scale the display cannot hold is told back as the one shown.
    if ((changed || shown != scale) && options_.scaleShown) options_.scaleShown(scale_);
    if (!changed) return;
    if (!fullScreen_)
      SDL_SetWindowSize(window_, gfx::kScreenWidth * scale_, gfx::kScreenHeight * scale_);
    Present();
  }

  void SetFullScreen(bool on) override {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    ShowFullScreen(window_, fullScreen_, place_, wmFrame_);
    Present();
  }

  void SetScaling(ScalingMode mode) override {
    scaling_ = mode;
    Present();
  }

  bool InAWindow() const {
    return !fullScreen_ &&
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) == 0;
  }

  // A window made larger or smaller by hand takes the largest scale that fits it, the picture
  // centred in what is left over. The scale the player chose stays the setting: the size may be
  // a window manager's passing one, and is kept as the window's place when the game ends.
  void Resized(Size size) {
    if (fullScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return;
    scale_ = FittingScale(size, ScaleCap(window_));
  }

  // Follows where the window lies while it is in a window, to open there next time.
  void Placed() {
    if (!InAWindow()) return;
    place_.size = WindowSize();
    place_.at.reset();
    if (video_.wayland) return;  // Wayland places windows itself
    // Kept as the corner of the window manager's frame, where a window manager puts the frame
    // of a window asked for at that place.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = 0;
    wmFrame_ = {left, top};
    gfx::Point at;
    SDL_GetWindowPosition(window_, &at.x, &at.y);
    place_.at = gfx::Point{at.x - left, at.y - top};
  }

  // The scale keys are the window host's own, a few keys ask for a command, the rest go to
  // the program by their names.
  std::optional<win::InputEvent> Key(const SDL_KeyboardEvent& k) {
    SDL_Keycode code = k.keysym.sym;
    bool ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
    bool alt = (k.keysym.mod & KMOD_ALT) != 0;
    bool shift = (k.keysym.mod & KMOD_SHIFT) != 0;
    if (code == SDLK_F11 || (alt && code == SDLK_RETURN))
      return Command(k, win::Command::kFullScreen);
    if (code == SDLK_F12) return Command(k, win::Command::kScreenshot);
    // Held down, a command would come again and again.
    if (k.repeat && (code == SDLK_F1 || code == SDLK_F2 || code == SDLK_F3)) return std::nullopt;
    if (ctrl && (code == SDLK_EQUALS || code == SDLK_PLUS || code == SDLK_KP_PLUS)) {
      SetScale(scale_ + 1);
      return std::nullopt;
    }
    if (ctrl && (code == SDLK_MINUS || code == SDLK_KP_MINUS)) {
      SetScale(scale_ - 1);
      return std::nullopt;
    }
    // In a text field a space is typed text, which SDL sends on its own.
    if (code == SDLK_SPACE && win::WantsText(system_)) return std::nullopt;
    if (code == SDLK_TAB && shift)
      return win::InputEvent{.kind = Kind::kKey, .key = win::Key::kShiftTab};
    for (const KeyEntry& e : kKeys) {
      if (e.code == code) return win::InputEvent{.kind = Kind::kKey, .key = e.key};
    }
    return std::nullopt;
  }

  static std::optional<win::InputEvent> Command(const SDL_KeyboardEvent& k, win::Command command) {
    if (k.repeat) return std::nullopt;
    return win::InputEvent{.kind = Kind::kCommand, .command = command};
  }

  std::optional<win::InputEvent> Pad(const SDL_Event& e) {
    std::optional<win::PadButton> button = pads_.Handle(e);
    if (!button) return std::nullopt;
    return win::InputEvent{.kind = Kind::kPad, .pad = *button};
  }

  std::optional<win::InputEvent> Translate(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        // The window was closed: the program decides whether it goes.
        return win::InputEvent{.kind = Kind::kClose};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Resized({e.window.data1, e.window.data2});
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_MOVED)
          Placed();
        // Only shows the frame again: the host never causes a paint of the program.
        Present();
        return std::nullopt;
      case SDL_MOUSEBUTTONDOWN: {
        // The right button stands in for the pad's Back where there is no pad.
        if (e.button.button == SDL_BUTTON_RIGHT && !pressed_)
          return win::InputEvent{.kind = Kind::kCommand, .command = win::Command::kSettings};
        if (e.button.button != SDL_BUTTON_LEFT || pressed_) return std::nullopt;
        std::optional<gfx::Point> p = ToFrame(e.button.x, e.button.y, false);
        if (!p) return std::nullopt;
        pressed_ = true;
        last_ = *p;
        return win::InputEvent{.kind = PressKind(e.button.clicks), .point = *p};
      }
      case SDL_MOUSEMOTION: {
        if (!pressed_) return std::nullopt;
        std::optional<gfx::Point> p = ToFrame(e.motion.x, e.motion.y, true);
        if (!p || *p == last_) return std::nullopt;
        last_ = *p;
        return win::InputEvent{.kind = Kind::kMove, .point = *p};
      }
      case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT || !pressed_) return std::nullopt;
        pressed_ = false;
        std::optional<gfx::Point> p = ToFrame(e.button.x, e.button.y, true);
        return win::InputEvent{.kind = Kind::kUp, .point = p.value_or(last_)};
      }
      case SDL_MOUSEWHEEL: {
        // The wheel scrolls what lies under the mouse; SDL counts a turn away from the
        // player as positive, the game counts towards the end as positive.
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        std::optional<gfx::Point> p = ToFrame(x, y, false);
        int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
        if (!p || notches == 0) return std::nullopt;
        return win::InputEvent{.kind = Kind::kWheel, .point = *p, .notches = notches};
      }
      case SDL_KEYDOWN:
        return Key(e.key);
      case SDL_TEXTINPUT:
        // Text from a field that has just gone is dropped.
        if (!win::WantsText(system_)) return std::nullopt;
        return win::InputEvent{.kind = Kind::kText, .text = Utf8ToUtf16(e.text.text)};
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERBUTTONDOWN:
        return Pad(e);
      default:
        return std::nullopt;
    }
  }

  const win::WindowSystem& system_;
  const Video& video_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  FramePicture& picture_;
  int scale_;
  Place place_;
  gfx::Point wmFrame_{};
  ScalingMode scaling_;
  bool fullScreen_;
  Pads& pads_;
  const WindowOptions& options_;
  bool pressed_ = false;
  gfx::Point last_{};
  const gfx::Bitmap* frame_ = nullptr;
};

struct SdlSession {
  ~SdlSession() {
    picture.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::optional<FramePicture> picture;
};

void SetIcon(SDL_Window* window, const gfx::Bitmap& icon) {
  gfx::Bitmap copy = icon;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.Row(0), copy.Width(), copy.Height(), 32,
                                                      copy.Width() * 4, SDL_PIXELFORMAT_RGB888);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

}  // namespace

int RunWindow(win::WindowSystem& system, const Video& video, const WindowOptions& options,
              std::ostream& errors) {
  CatchStopSignals();
  SdlSession sdl;
  std::optional<std::filesystem::path> config =
      services::UserFolderPath(services::UserFolder::kConfig);
  const std::optional<Place> last = config ? LoadPlace(*config) : std::nullopt;
  const Opening opening =
      OpeningPlace(options.scaleGiven ? options.scale : std::nullopt,
                   options.scaleGiven ? std::nullopt : options.scale, last, UsableScreens());
  const gfx::Point at = opening.place.at.value_or(
      gfx::Point{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED)});
  sdl.window =
      SDL_CreateWindow("Morvane", at.x, at.y, opening.place.size.width, opening.place.size.height,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
  if (sdl.renderer) sdl.picture.emplace(sdl.renderer);
  if (!sdl.picture || !sdl.picture->Made()) {
    errors << "cannot open the display: " << SDL_GetError() << "\n";
    return 1;
  }
  if (options.icon) SetIcon(sdl.window, *options.icon);

  // Opened at its last size, the window shows the scale that fits it, which is no choice.
  if (!opening.atLastSize && options.scaleShown) options.scaleShown(opening.scale);
  const bool fullScreen = options.fullScreen;
  SDL_ShowWindow(sdl.window);
  if (fullScreen) ShowFullScreen(sdl.window, true, opening.place, {});
  SDL_StopTextInput();

  Pads pads(config ? std::optional(PadMappingsFile(*config)) : std::nullopt, errors);
  WindowSource source(system, video, sdl.window, sdl.renderer, *sdl.picture, opening, fullScreen,
                      pads, options);
  if (options.plugDisplay) options.plugDisplay(&source);
  int code = win::RunMessageLoop(system, source, options.journal);
  if (options.plugDisplay) options.plugDisplay(nullptr);
  if (config) SavePlace(*config, source.LastPlace());
  return code;
}

bool ShowProblem(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace morvane::window
