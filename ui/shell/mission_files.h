#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "save/saved_mission.h"
#include "ui/shell/app.h"

namespace morvane::ui {

// The game's saving and loading as the player meets them: through the file dialogs, with a
// message box in the game's look whenever a save or a load fails, the game then left as it
// was.

// Asks for a file and saves the mission in hand into it; an existing file is replaced only
// once the player agrees.
void SaveFromDialog(App& app);
// Asks for a saved mission and loads it; `loaded` runs only when one was.
void LoadFromDialog(App& app, std::function<void()> loaded);

// Why a file brought in from outside the game (the browser's import: its bytes at `file`, its
// own name `name`, shown to the player as `shown`) may not join the saved missions, as a
// sentence for the player; nothing when it may: a name the Load dialog lists, holding a mission
// that loads.
std::optional<std::u16string> ImportRefusal(const App& app, std::u16string_view name,
                                            std::u16string_view shown,
                                            const std::filesystem::path& file);

// The resume slot: a mission under way when the program ends (Exit, the window closed, or a
// stop signal), and before that at its start, its load, its saves and each new day, is kept as
// an ordinary saved mission of this name in the saves folder, and the next start opens on the
// continue screen with it loaded.
inline constexpr std::u16string_view kResumeSlotName = u"resume.VQM";
std::filesystem::path ResumeSlotPath(const App& app);
// Keeps the mission in hand in the slot if it is under way; else leaves the slot as it is.
// Answers why the mission could not be kept (the end of a sentence), after saying so on
// `errors`; nothing when it was kept or there was nothing to keep. A slot that cannot be
// written is left as it was.
std::optional<std::u16string> KeepResumeSlot(App& app, std::ostream& errors);
// Exit and the closed window: keeps the mission under way and ends the program. When the
// mission cannot be kept the player is asked first, and may go back to the game.
void LeaveGame(App& app);
// Forgets the slot, once its mission is over.
void ForgetResumeSlot(const App& app);
// What start-up found in the slot.
struct ResumeSlotAtStart {
  bool loaded = false;
  // For the player, when something stood in the slot that could not be loaded; it is then set
  // aside under a dated name, so that nothing written later takes its place.
  std::u16string trouble{};
};
// At start-up: loads the slot's mission, if there is one.
ResumeSlotAtStart LoadResumeSlot(App& app, std::ostream& errors);

}  // namespace morvane::ui
