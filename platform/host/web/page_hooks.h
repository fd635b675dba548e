#pragma once

// The calls the program makes into the page (platform/web/hooks.js, contract.md).

#include <cstdint>

extern "C" {
void morvane_host_present(const std::uint32_t* pixels);
void morvane_host_sound(const char* path);
void morvane_host_saved(const char* path);
void morvane_host_text_input(int on);
void morvane_host_quit(int code);
}
