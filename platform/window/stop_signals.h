#pragma once

namespace morvane::window {

// The signals that ask the game to end: SIGINT (Ctrl+C in its terminal), SIGTERM (a shutdown)
// and SIGHUP (its terminal closed). Caught, they only raise a flag that the message loop looks
// at, so that the game ends through its normal path and keeps the mission under way. A signal
// the program was started with ignored (as by nohup) stays ignored.
void CatchStopSignals();

// The stop signal caught so far, or 0.
int CaughtStopSignal();

}  // namespace morvane::window
