/*
 * C-linkage functions implemented by the page, so strings cross as terminated pointers and flags
 * as ints.
 */
#pragma once

// The calls the program makes into the page (platform/browser/hooks.js, contract.md).

#include <cstdint>

extern "C" {
void morvane_page_present(const std::uint32_t* pixels);
void morvane_page_sound(const char* path, int volume);
// Called after a removal too, so that storage drops the file.
void morvane_page_saved(const char* path);
void morvane_page_text_input(int on, int x, int y, int width, int height);
void morvane_page_quit(int code);
void morvane_page_focus(int x, int y, int width, int height);
void morvane_page_hush();
void morvane_page_say(const char* utf8);
void morvane_page_tell(const char* utf8);
void morvane_page_speech(int on);
// Null when there is no value; otherwise the caller must std::free the result.
char* morvane_page_load_setting(const char* key);
int morvane_page_save_setting(const char* key, const char* value);
}
