#pragma once

// The taps of the end-to-end scripts that every screen's tests make: the title's way into the
// first mission, and the desk bar's icons, tapped at y = 280 near each icon's middle.

namespace morvane::testing {

inline constexpr const char* kStartFirstMission = "tap 120 170\ntap 120 150\n";
inline constexpr const char* kOpenMap = "tap 15 280\n";
inline constexpr const char* kOpenArrest = "tap 50 280\n";
inline constexpr const char* kOpenMemos = "tap 90 280\n";
inline constexpr const char* kOpenDispatches = "tap 125 280\n";
inline constexpr const char* kNewDay = "tap 160 280\n";
inline constexpr const char* kOptions = "tap 210 280\n";
// A tap on the reader's sheet: the next item.
inline constexpr const char* kReaderTap = "tap 120 120\n";

}  // namespace morvane::testing
