/*
 * Runs the program in an SDL window: it shows the frames and turns mouse and keyboard events into
 * the message loop's input. RunSdl opens the recording and the display, settles the scale, and
 * hands an SdlSource to the loop. Each call of Next shows the frame it is given, then waits until
 * some host event translates into an input. Keys for scale, full screen and screenshots are dealt
 * with inside that wait and do not reach the program.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>

#include "base/utf.h"
#include "platform/gfx/png_file.h"
#include "platform/gfx/surface.h"
#include "platform/host/host.h"
#include "platform/script/script_recorder.h"
#include "platform/sdl/frame_layout.h"
#include "platform/sdl/user_settings.h"
#include "platform/win/input.h"

namespace morvane::sdl {
namespace {

using Kind = win::InputEvent::Kind;

constexpr int kRaisePollMilliseconds = 500;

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
};

// The largest scale that leaves a margin of the display's usable area.
int ComfortableScale(SDL_Window* window) {
  // Starts at the size of one unscaled screen, so if the query leaves it untouched the scale comes
  // out as 0 and is raised to 1 below.
  SDL_Rect usable{0, 0, gfx::kScreenWidth, gfx::kScreenHeight};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable);
  // A usable area of 1920 by 1080 gives 1728 / 240 = 7 across and 972 / 320 = 3 down, so 3 before
  // the clamp.
  int scale =
      std::min(usable.w * 9 / 10 / gfx::kScreenWidth, usable.h * 9 / 10 / gfx::kScreenHeight);
  return std::clamp(scale, 1, kMaxScale);
}

// The host's window and its events as the message loop's input.
class SdlSource : public win::InputSource {
 public:
  SdlSource(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture, int scale,
            std::function<bool()> raiseRequested)
      : window_(window),
        renderer_(renderer),
        texture_(texture),
        scale_(scale),
        raiseRequested_(std::move(raiseRequested)) {}

  std::optional<win::InputEvent> Next(const gfx::Bitmap& frame) override {
    // Kept so that a resize or a change of scale during the wait can show the same frame again.
    // Only the pointer is held, so the bitmap must outlive its use here.
    frame_ = &frame;
    Present();
    SDL_Event e;
    while (!closed_ && WaitEvent(e)) {
      if (std::optional<win::InputEvent> input = Translate(e)) return input;
    }
    // Set for a failed wait as well as for a quit; later calls show their frame and return nothing
    // at once.
    closed_ = true;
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
  // Blocks until the next host event. Requests from another copy of the game come on no SDL
  // event, so when they are listened for the wait wakes twice a second to look for one.
  bool WaitEvent(SDL_Event& e) {
    if (!raiseRequested_) return SDL_WaitEvent(&e) != 0;
    for (;;) {
      if (SDL_WaitEventTimeout(&e, kRaisePollMilliseconds)) return true;
      if (raiseRequested_()) SDL_RaiseWindow(window_);
    }
  }

  // scale_ is left alone in full screen, so the window's own scale is still there on the way back.
  int Scale() const { return fullScreen_ ? kMaxScale : scale_; }

  void Present() {
    if (!frame_) return;
    // The last argument is the length of a row in bytes, 4 for each pixel: 960 for a frame 240
    // wide. Rows must therefore follow one another without gaps.
    SDL_UpdateTexture(texture_, nullptr, frame_->Row(0), frame_->Width() * 4);
    FrameLayout l = LayOutFrame(WindowSize(), DrawableSize(), Scale());
    SDL_Rect to{l.offset.x, l.offset.y, gfx::kScreenWidth * l.scale, gfx::kScreenHeight * l.scale};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Blackens the part of the window that the picture does not cover.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
  }

  std::optional<gfx::Point> ToFrame(int x, int y, bool clamp) const {
    return WindowToFrame({x, y}, WindowSize(), DrawableSize(), Scale(), clamp);
  }

  void SetScale(int scale) {
    // The Ctrl keys pass one more or one less without a check, so the range is kept here.
    scale_ = std::clamp(scale, 1, kMaxScale);
    if (std::optional<std::filesystem::path> config =
            host::UserFolderPath(host::UserFolder::kConfig))
      SaveScale(*config, scale_);
    if (!fullScreen_)
      SDL_SetWindowSize(window_, gfx::kScreenWidth * scale_, gfx::kScreenHeight * scale_);
    Present();
  }

  void ToggleFullScreen() {
    fullScreen_ = !fullScreen_;
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Present();
  }

  void Screenshot() const {
    std::optional<std::filesystem::path> folder = ScreenshotFolder();
    if (!folder || !frame_) return;
    // With an error code, a folder that cannot be made does not throw out of the event loop.
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    gfx::WritePngFile(*frame_, NextScreenshotPath(*folder));
  }

  // Window keys are the back end's own; the rest go to the program.
  std::optional<win::InputEvent> Key(const SDL_KeyboardEvent& k) {
    SDL_Keycode code = k.keysym.sym;
    bool ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
    bool alt = (k.keysym.mod & KMOD_ALT) != 0;
    // Tested ahead of the key table, where Return means Enter, so that Alt+Return stays out of the
    // program. Repeats are swallowed, or holding the key would flip the mode back and forth.
    if (code == SDLK_F11 || (alt && code == SDLK_RETURN)) {
      if (!k.repeat) ToggleFullScreen();
      return std::nullopt;
    }
    if (code == SDLK_F12) {
      if (!k.repeat) Screenshot();
      return std::nullopt;
    }
    if (ctrl && (code == SDLK_EQUALS || code == SDLK_PLUS || code == SDLK_KP_PLUS)) {
      SetScale(scale_ + 1);
      return std::nullopt;
    }
    if (ctrl && (code == SDLK_MINUS || code == SDLK_KP_MINUS)) {
      SetScale(scale_ - 1);
      return std::nullopt;
    }
    for (const KeyEntry& e : kKeys) {
      if (e.code == code) return win::InputEvent{.kind = Kind::kKey, .key = e.key};
    }
    // Typed characters are not lost here: they come as SDL_TEXTINPUT events.
    return std::nullopt;
  }

  std::optional<win::InputEvent> Translate(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        return std::nullopt;
      case SDL_WINDOWEVENT:
        // Only shows the frame again: the host never causes a paint of the program.
        Present();
        return std::nullopt;
      case SDL_MOUSEBUTTONDOWN: {
        // One stroke at a time: a press while another is held is ignored.
        if (e.button.button != SDL_BUTTON_LEFT || pressed_) return std::nullopt;
        std::optional<gfx::Point> p = ToFrame(e.button.x, e.button.y, false);
        // A press that maps to no frame point leaves pressed_ false, so its moves and its release
        // are dropped too.
        if (!p) return std::nullopt;
        pressed_ = true;
        last_ = *p;
        // SDL keeps counting quick clicks, so a third one in a row is also sent as a double tap.
        return win::InputEvent{.kind = e.button.clicks >= 2 ? Kind::kDoubleTap : Kind::kDown,
                               .point = *p};
      }
      case SDL_MOUSEMOTION: {
        if (!pressed_) return std::nullopt;
        std::optional<gfx::Point> p = ToFrame(e.motion.x, e.motion.y, true);
        // At larger scales several mouse positions fall on one frame pixel; a move that stays on
        // it is not sent.
        if (!p || *p == last_) return std::nullopt;
        last_ = *p;
        return win::InputEvent{.kind = Kind::kMove, .point = *p};
      }
      case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT || !pressed_) return std::nullopt;
        pressed_ = false;
        std::optional<gfx::Point> p = ToFrame(e.button.x, e.button.y, true);
        // The up is sent even when no point comes back, at the last one sent, so that the program
        // is not left with the stylus down.
        return win::InputEvent{.kind = Kind::kUp, .point = p.value_or(last_)};
      }
      case SDL_KEYDOWN:
        return Key(e.key);
      case SDL_TEXTINPUT:
        return win::InputEvent{.kind = Kind::kText, .text = Utf8ToUtf16(e.text.text)};
      default:
        return std::nullopt;
    }
  }

  // These three are borrowed from the SdlSession in RunSdl, which is declared before the source
  // and so outlives it.
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  int scale_;
  // May be empty; WaitEvent then blocks without polling.
  std::function<bool()> raiseRequested_;
  bool fullScreen_ = false;
  bool closed_ = false;
  bool pressed_ = false;
  gfx::Point last_{};
  const gfx::Bitmap* frame_ = nullptr;
};

// Owns the SDL objects and releases them in the reverse order of their making. The null tests
// serve RunSdl's early return, when a later step was never reached. Make one only after the video
// subsystem has started, since the destructor shuts it down.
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
  // SDL wants a writable pointer and uses the pixels in place, so this must live until the surface
  // is freed.
  gfx::Bitmap copy = icon;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.Row(0), copy.Width(), copy.Height(), 32,
                                                      copy.Width() * 4, SDL_PIXELFORMAT_RGB888);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

}  // namespace

int RunSdl(win::WindowSystem& system, const SdlOptions& options, std::ostream& errors) {
  std::ofstream recording;
  if (options.record) {
    // Opened ahead of the display, so that a path that cannot be written ends the run before a
    // window appears.
    recording.open(*options.record, std::ios::binary | std::ios::trunc);
    if (!recording) {
      errors << "cannot write the recording " << options.record->string() << "\n";
      return 1;
    }
  }
  // A 240 × 320 picture scaled by a whole number is cheaper to show by SDL's software
  // renderer on the window's own frame buffer than by loading an OpenGL driver, which would
  // also more than double the memory the game takes.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    errors << "cannot open the display: " << SDL_GetError() << "\n";
    return 1;
  }
  SdlSession sdl;
  // Picks nearest-pixel scaling, which keeps pixels sharp; SDL reads it when a texture is made, so
  // it must come first.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // Made hidden and unscaled, because the fitting scale depends on the display the window is on.
  // It is sized and centred before it is shown, so the player does not see it jump.
  sdl.window = SDL_CreateWindow(
      "Morvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, gfx::kScreenWidth,
      gfx::kScreenHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
  if (sdl.renderer)
    sdl.texture =
        SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                          gfx::kScreenWidth, gfx::kScreenHeight);
  // One test covers window, renderer and texture, since each is tried only if the one before it
  // was made.
  if (!sdl.texture) {
    errors << "cannot open the display: " << SDL_GetError() << "\n";
    return 1;
  }
  if (options.icon) SetIcon(sdl.window, *options.icon);

  std::optional<std::filesystem::path> config = host::UserFolderPath(host::UserFolder::kConfig);
  std::optional<int> remembered = config ? LoadScale(*config, kMaxScale) : std::nullopt;
  // A scale given in the options wins, then the remembered one, then the one that fits the
  // display.
  int scale = options.scale.value_or(remembered.value_or(ComfortableScale(sdl.window)));
  // A fitted scale is not saved here, so it is worked out afresh on the next run unless the player
  // changes it.
  if (options.scale && config) SaveScale(*config, scale);
  SDL_SetWindowSize(sdl.window, gfx::kScreenWidth * scale, gfx::kScreenHeight * scale);
  SDL_SetWindowPosition(sdl.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_ShowWindow(sdl.window);
  SDL_StartTextInput();

  SdlSource source(sdl.window, sdl.renderer, sdl.texture, scale, options.raiseRequested);
  // Declared after the stream it writes to, so it is destroyed first and can still write an open
  // stroke to the file.
  std::optional<script::ScriptRecorder> recorder;
  if (options.record) recorder.emplace(recording);
  return win::RunMessageLoop(system, source, recorder ? &*recorder : nullptr);
}

}  // namespace morvane::sdl
