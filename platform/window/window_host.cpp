#include "platform/window/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string_view>

#include "base/utf.h"
#include "platform/gfx/surface.h"
#include "platform/services/services.h"
#include "platform/win/input.h"
#include "platform/window/focus_ring.h"
#include "platform/window/frame_layout.h"
#include "platform/window/pads.h"
#include "platform/window/stop_signals.h"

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

// The largest scale that leaves a margin of the display's usable area.
int ComfortableScale(SDL_Window* window) {
  Size area = UsableArea(window);
  return FittingScale({area.width * 9 / 10, area.height * 9 / 10}, kMaxScale);
}

// SDL counts the clicks of a quick run 1, 2, 3, 4…; the game's window system pairs them: the
// second of each pair is a double tap, the third a tap again.
Kind PressKind(int clicks) {
  return clicks >= 2 && clicks % 2 == 0 ? Kind::kDoubleTap : Kind::kDown;
}

// Puts the window in full screen on its display, or back to a centred window at `scale`.
// Without a window manager nobody answers SDL's request for full screen and the window would
// stay as it was, showing a slice of the picture laid out for the whole display; so the
// window is first made borderless and laid over the display by hand.
void ShowFullScreen(SDL_Window* window, bool fullScreen, int scale) {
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
  SDL_SetWindowSize(window, gfx::kScreenWidth * scale, gfx::kScreenHeight * scale);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The host's window and its events as the message loop's input.
class WindowSource : public win::InputSource, public WindowDisplay {
 public:
  WindowSource(const win::WindowSystem& system, SDL_Window* window, SDL_Renderer* renderer,
               SDL_Texture* texture, int scale, bool fullScreen, Pads& pads,
               const WindowOptions& options)
      : system_(system),
        window_(window),
        renderer_(renderer),
        texture_(texture),
        scale_(scale),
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
      if (options_.raiseRequested && options_.raiseRequested()) SDL_RaiseWindow(window_);
    }
  }

  int Scale() const { return fullScreen_ ? kMaxScale : scale_; }

  void Present() {
    if (!frame_) return;
    SDL_UpdateTexture(texture_, nullptr, frame_->Row(0), frame_->Width() * 4);
    FrameLayout l = LayOutFrame(WindowSize(), DrawableSize(), Scale());
    SDL_Rect to{l.offset.x, l.offset.y, gfx::kScreenWidth * l.scale, gfx::kScreenHeight * l.scale};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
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
    return WindowToFrame({x, y}, WindowSize(), DrawableSize(), Scale(), clamp);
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
    ShowFullScreen(window_, fullScreen_, scale_);
    Present();
  }

  // A window made larger or smaller by hand takes the largest scale that fits it; the
  // picture is centred in what is left over.
  void Resized(Size size) {
    if (fullScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return;
    int fit = FittingScale(size, ScaleCap(window_));
    if (fit == scale_) return;
    scale_ = fit;
    if (options_.scaleShown) options_.scaleShown(scale_);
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
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  int scale_;
  bool fullScreen_;
  Pads& pads_;
  const WindowOptions& options_;
  bool pressed_ = false;
  gfx::Point last_{};
  const gfx::Bitmap* frame_ = nullptr;
};

struct SdlSession {
  ~SdlSession() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

void SetIcon(SDL_Window* window, const gfx::Bitmap& icon) {
  gfx::Bitmap copy = icon;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.Row(0), copy.Width(), copy.Height(), 32,
                                                      copy.Width() * 4, SDL_PIXELFORMAT_RGB888);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

// SDL falls back to a driver that draws nowhere when no display answers; unless the player
// asked for such a driver by SDL_VIDEODRIVER, the game would run unseen, holding its lock.
bool ShowsAWindow() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked && std::string_view(asked).find(name) != std::string_view::npos;
}

}  // namespace

int RunWindow(win::WindowSystem& system, const WindowOptions& options, std::ostream& errors) {
  // A 240 × 320 picture scaled by a whole number is cheaper to show by SDL's software
  // renderer on the window's own frame buffer than by loading an OpenGL driver, which would
  // also more than double the memory the game takes.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The stop signals end the loop as the end of input does, never as a closed window, which
  // may be answered with a question.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  CatchStopSignals();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    errors << "cannot open the display: " << SDL_GetError() << "\n";
    return 1;
  }
  if (!ShowsAWindow()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    errors << "cannot open the display: none answers (DISPLAY or WAYLAND_DISPLAY)\n";
    return 1;
  }
  SdlSession sdl;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  sdl.window = SDL_CreateWindow(
      "Morvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, gfx::kScreenWidth,
      gfx::kScreenHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
  if (sdl.renderer)
    sdl.texture =
        SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                          gfx::kScreenWidth, gfx::kScreenHeight);
  if (!sdl.texture) {
    errors << "cannot open the display: " << SDL_GetError() << "\n";
    return 1;
  }
  if (options.icon) SetIcon(sdl.window, *options.icon);

  int scale = std::min(options.scale.value_or(ComfortableScale(sdl.window)), ScaleCap(sdl.window));
  if (options.scaleShown) options.scaleShown(scale);
  const bool fullScreen = options.fullScreen;
  SDL_SetWindowSize(sdl.window, gfx::kScreenWidth * scale, gfx::kScreenHeight * scale);
  SDL_SetWindowPosition(sdl.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_ShowWindow(sdl.window);
  if (fullScreen) ShowFullScreen(sdl.window, true, scale);
  SDL_StopTextInput();

  std::optional<std::filesystem::path> config =
      services::UserFolderPath(services::UserFolder::kConfig);
  Pads pads(config ? std::optional(PadMappingsFile(*config)) : std::nullopt, errors);
  WindowSource source(system, sdl.window, sdl.renderer, sdl.texture, scale, fullScreen, pads,
                      options);
  if (options.plugDisplay) options.plugDisplay(&source);
  int code = win::RunMessageLoop(system, source, options.journal);
  if (options.plugDisplay) options.plugDisplay(nullptr);
  return code;
}

bool ShowProblem(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace morvane::window
