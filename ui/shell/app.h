#pragma once

#include <filesystem>
#include <string_view>

#include "game/game_state.h"
#include "platform/sound/sound_player.h"
#include "platform/win/message.h"
#include "ui/arrest/arrest_state.h"
#include "ui/draw/draw.h"
#include "ui/reader/reader_state.h"

namespace morvane::ui {

inline constexpr std::u16string_view kMainWindowTitle = u"Morvane";

// The windows of the game: the main window with the desk bar, and the three screens that take
// turns in its top 240 by 240 pixels.
struct Screens {
  win::Hwnd main;
  win::Hwnd map;
  win::Hwnd reader;
  win::Hwnd arrest;
};

// Everything the game shows and remembers while it runs: the rules' state and the screens'.
struct App {
  App(win::WindowSystem& windowSystem, sound::SoundPlayer& soundPlayer, DataFolder data,
      std::filesystem::path saves)
      : system(windowSystem), sound(soundPlayer), savesFolder(std::move(saves)) {
    game.data = std::move(data);
  }
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  win::WindowSystem& system;
  sound::SoundPlayer& sound;
  std::filesystem::path savesFolder;

  GameState game;
  Screens screens;
  win::Hwnd currentScreen;                   // the screen last shown, or none
  win::Hwnd suspectDialog;                   // the open suspect dialog, or none
  win::Hwnd instructionsScrollBar;           // only while the instructions are shown
  GamePhase savedPhase = GamePhase::kTitle;  // where the instructions return to
  ReaderState reader;
  ArrestState arrest;
};

// Makes `screen` the visible screen, with a click; nothing when it already is.
void ShowScreen(App& app, win::Hwnd screen);
// Hides the three screens; the current screen stays as it was.
void HideAllScreens(App& app);

// A screen in the top 240 by 240 pixels of the main window, of the game's window class.
win::Hwnd CreateScreenWindow(App& app, bool visible);

// Starts a sound of the data folder.
void PlaySound(App& app, std::u16string_view name);

// What a paint of `message` draws with.
inline DrawContext PaintContext(App& app, const win::Message& message) {
  return DrawContext{*message.surface, app.game.data};
}

}  // namespace morvane::ui
