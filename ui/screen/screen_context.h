#pragma once

#include <string_view>

#include "game/game_state.h"
#include "game/mission_records.h"
#include "platform/sound/sound_player.h"
#include "platform/win/message.h"
#include "ui/draw/draw.h"

namespace morvane::ui {

// What a screen works with, as the shell holds it: the rules' state, whose data folder holds
// the pictures and sounds it draws and plays; the window system and the main window; the sound
// player. The shell hands every screen the same one.
struct ScreenContext {
  GameState& game;
  win::WindowSystem& system;
  sound::SoundPlayer& sound;
  // The class every window of the game is made of.
  std::u16string_view windowClass;
  // The main window: the desk bar below, the screens of the top area above. The shell makes
  // it before any screen makes its own windows.
  const win::Hwnd& main;
  // How each mission went when it was played to its end, as the mission files show it.
  const MissionRecords& records;
  // Set while the frame check paints unseen: no sound plays then.
  bool quiet = false;
};

// A screen's window over the top 240 by 240 pixels of the main window.
win::Hwnd CreateTopAreaWindow(const ScreenContext& context, bool visible);

// Starts a sound of the data folder, unless the context is quiet.
void PlaySound(const ScreenContext& context, std::u16string_view name);

// Says words that no window shows for long, with what the input being handled changed; not
// while the context is quiet.
void Announce(const ScreenContext& context, std::u16string words);

// What a paint of `message` draws with.
inline DrawContext PaintContext(const ScreenContext& context, const win::Message& message) {
  return DrawContext{*message.surface, context.game.data};
}

}  // namespace morvane::ui
