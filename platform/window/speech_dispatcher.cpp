#include "platform/window/speech_dispatcher.h"

#include <libspeechd.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace morvane::window {
namespace {

class SpeechDispatcher final : public speech::Speaker {
 public:
  explicit SpeechDispatcher(SPDConnection* connection) : connection_(connection) {}
  ~SpeechDispatcher() override { spd_close(connection_); }
  SpeechDispatcher(const SpeechDispatcher&) = delete;
  SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

  void Hush() override { spd_cancel(connection_); }
  void Say(std::string_view text) override {
    const std::string copy(text);  // speech-dispatcher takes text ending in a zero
    spd_say(connection_, SPD_TEXT, copy.c_str());
  }

 private:
  SPDConnection* connection_;
};

}  // namespace

std::unique_ptr<speech::Speaker> OpenSpeechDispatcher(std::ostream& errors) {
  char* error = nullptr;
  SPDConnection* connection =
      spd_open2("morvane", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (!connection) {
    errors << "morvane: speech-dispatcher does not answer, so nothing is spoken"
           << (error ? std::string(": ") + error : std::string()) << "\n";
    std::free(error);
    return nullptr;
  }
  return std::make_unique<SpeechDispatcher>(connection);
}

}  // namespace morvane::window
