#pragma once

#include <string_view>

namespace morvane::ui {

// The Settings page's words. The settings' own names and values stand in the settings registry,
// each setting once.
inline constexpr std::u16string_view kSettingsTitle = u"Settings";
inline constexpr std::u16string_view kSettingsCloseLabel = u"Close";

// A setting the player left to the host, shown as its value.
inline constexpr std::u16string_view kAutomaticValue = u"Automatic";

// The keys and pad buttons the game answers, as the page lists them; then those of a desktop
// window, where there is one.
inline constexpr std::u16string_view kKeysWords =
    u"F1 or pad Back: this page. F2: speech on or off. F3 or pad Y: say it again.\n"
    u"Arrows or D-pad: move. Tab: next. Enter, Space or A: act. Escape or B: back. "
    u"Page Up, Page Down or the shoulders: desk icons. Start: options.";
inline constexpr std::u16string_view kWindowKeysWords =
    u"\nF11: full screen. F12: screenshot. Ctrl+= and Ctrl+-: scale. Right mouse button: this "
    u"page.";

}  // namespace morvane::ui
