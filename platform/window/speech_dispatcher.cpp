#include "platform/window/speech_dispatcher.h"

#include <libspeechd.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

namespace morvane::window {
namespace {

// Runs `call` with SIGPIPE held back: a speech-dispatcher that went away makes the call fail
// instead of ending the game, and the mission with it. A SIGPIPE the call raised is taken
// away before the signal is let through again.
template <class Call>
auto WithoutSigpipe(Call call) {
  sigset_t pipe, before, pending;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &before);
  const auto result = call();
  sigpending(&pending);
  if (sigismember(&pending, SIGPIPE) == 1 && sigismember(&before, SIGPIPE) == 0) {
    const timespec now{};
    sigtimedwait(&pipe, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return result;
}

class SpeechDispatcher final : public speech::Speaker {
 public:
  explicit SpeechDispatcher(SPDConnection* connection) : connection_(connection) {}
  ~SpeechDispatcher() override { Close(); }
  SpeechDispatcher(const SpeechDispatcher&) = delete;
  SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

  void Hush() override {
    if (connection_) WithoutSigpipe([&] { return spd_cancel(connection_); });
  }
  void Say(std::string_view text) override {
    const std::string copy(text);  // speech-dispatcher takes text ending in a zero
    if (connection_ &&
        WithoutSigpipe([&] { return spd_say(connection_, SPD_TEXT, copy.c_str()); }) < 0)
      Close();
  }

 private:
  // A connection that failed once is given up: the game goes on silent.
  void Close() {
    if (connection_)
      WithoutSigpipe([&] {
        spd_close(connection_);
        return 0;
      });
    connection_ = nullptr;
  }

  SPDConnection* connection_;
};

}  // namespace

std::unique_ptr<speech::Speaker> OpenSpeechDispatcher(std::ostream& errors) {
  char* error = nullptr;
  SPDConnection* connection = WithoutSigpipe(
      [&] { return spd_open2("morvane", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error); });
  if (!connection) {
    // The library's reason may span lines (its autospawn adds one): the note stays one line.
    std::string reason = error ? error : "";
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    while (!reason.empty() && reason.back() == ' ') reason.pop_back();
    errors << "morvane: speech-dispatcher does not answer, so nothing is spoken"
           << (reason.empty() ? std::string() : ": " + reason) << "\n";
    std::free(error);
    return nullptr;
  }
  return std::make_unique<SpeechDispatcher>(connection);
}

}  // namespace morvane::window
