#pragma once

// The whole game in-process, played through the headless driver with every frame checked
// against a fresh paint, and what a player sees on screen to tap: faces on the map, the shown
// controls, the desk's icons.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/in_sight.h"
#include "platform/headless/headless.h"
#include "platform/sound/recording_sound_player.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "tests/support/taps.h"
#include "ui/shell/app.h"
#include "ui/shell/start_up.h"

namespace morvane::testing {

class ScreenPlayer {
 public:
  ScreenPlayer(const std::filesystem::path& saves, std::string name)
      : name_(std::move(name)), app_(system_, sound_, DataFolder(MORVANE_TEST_DATA_DIR), saves) {}

  bool Start() {
    std::ostringstream errors;
    if (!ui::StartGame(app_, errors)) {
      ADD_FAILURE() << errors.str();
      return false;
    }
    check_ = app_.FrameCheck();
    return true;
  }

  // Plays script lines with the frame check; false once the program has ended or a line
  // failed (a stale frame among them).
  bool Play(const std::string& script) {
    std::ostringstream errors;
    if (headless::RunHeadless(system_, script, name_, errors, &check_) != 0) {
      ADD_FAILURE() << errors.str() << "in:\n" << script;
      return false;
    }
    return !system_.quitCode;
  }

  ui::App& App() { return app_; }
  GameState& Game() { return app_.game; }
  win::WindowSystem& System() { return system_; }

  // Where the face of `person` shows on the map: the centre of the last place on screen that
  // holds its map icon, as a player finds it.
  std::optional<gfx::Point> FaceOf(std::int32_t person) {
    std::optional<gfx::Bitmap> icon =
        ui::LoadDataBitmap(app_.game.data, app_.game.PersonAt(person).mapIcon);
    if (!icon) return std::nullopt;
    const gfx::Bitmap& frame = system_.Frame();
    std::optional<gfx::Point> found;
    for (int y = 0; y + icon->Height() <= 240; ++y) {
      for (int x = 0; x + icon->Width() <= frame.Width(); ++x) {
        if (Holds(frame, *icon, x, y)) found = {x + icon->Width() / 2, y + icon->Height() / 2};
      }
    }
    return found;
  }

  // The faces on the map now, by person.
  std::vector<std::pair<std::int32_t, gfx::Point>> Faces() {
    std::vector<std::pair<std::int32_t, gfx::Point>> faces;
    if (!win::IsWindowVisible(app_.session.At(ui::ScreenId::kMap).Window())) return faces;
    for (std::int32_t id = 0; id < kPersonCount; ++id) {
      if (!InSight(app_.game, app_.game.PersonAt(id))) continue;
      if (std::optional<gfx::Point> at = FaceOf(id)) faces.emplace_back(id, *at);
    }
    return faces;
  }

  // The parts on the screen of the shown, enabled windows that take taps and are no screen of
  // the game: controls, dropped lists, the dialogs' parts; inside the modal dialog while one
  // is open.
  std::vector<gfx::Rect> Controls() {
    std::vector<gfx::Rect> found;
    Collect(win::ModalDialog(system_) ? win::ModalDialog(system_) : system_.MainId(), found);
    return found;
  }

 private:
  static bool Holds(const gfx::Bitmap& frame, const gfx::Bitmap& icon, int x, int y) {
    for (int iy = 0; iy < icon.Height(); ++iy) {
      for (int ix = 0; ix < icon.Width(); ++ix) {
        if (frame.At(x + ix, y + iy) != icon.At(ix, iy)) return false;
      }
    }
    return true;
  }

  void Collect(std::uint32_t id, std::vector<gfx::Rect>& found) {
    const win::WindowData* w = system_.Find(id);
    if (!w || !w->visible || !w->enabled) return;
    win::Hwnd h = system_.Handle(id);
    const bool screen = id == system_.MainId() || app_.session.ScreenWithWindow(h) != nullptr;
    const gfx::Rect shown =
        win::ScreenRect(h).Intersect({0, 0, gfx::kScreenWidth, gfx::kScreenHeight});
    if (!screen && !w->passesTaps && !shown.Empty()) found.push_back(shown);
    for (std::uint32_t child : w->children) Collect(child, found);
  }

  std::string name_;
  win::WindowSystem system_;
  sound::RecordingSoundPlayer sound_;
  ui::App app_;
  win::FrameCheck check_;
};

}  // namespace morvane::testing
