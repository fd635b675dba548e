/*
 * Small helpers that the screens share, each working from the context it is given. Sound and
 * speech both stop at the quiet flag, so a paint made unseen is not heard.
 */
#include "ui/screen/screen_context.h"

#include "platform/win/input.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "ui/layout/screen_layout.h"

namespace morvane::ui {

win::Hwnd CreateTopAreaWindow(const ScreenContext& context, bool visible) {
  return win::CreateAppWindow(context.system, {.className = context.windowClass,
                                               .parent = context.main,
                                               .rect = layout::kTopArea,
                                               .visible = visible});
}

void PlaySound(const ScreenContext& context, std::u16string_view name) {
  if (!context.quiet) PlayWave(context.game.data, context.sound, name);
}

void Announce(const ScreenContext& context, std::u16string words) {
  // The focus may be null, and the words are then dropped without notice.
  if (!context.quiet && context.system.focus) context.system.focus->Announce(std::move(words));
}

}  // namespace morvane::ui
