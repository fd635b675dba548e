#include "platform/window/stop_signals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace morvane::window {
namespace {

volatile std::sig_atomic_t caught = 0;

// Runs inside the signal: only stores the number, which is safe there.
void OnStopSignal(int signal) {
  caught = signal;
}

}  // namespace

void CatchStopSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

int CaughtStopSignal() {
  return caught;
}

}  // namespace morvane::window
