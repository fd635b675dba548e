// Feeds arbitrary bytes to the script parser, the reader of recorded sessions that bug
// reports carry. Every line it accepts must hold points inside the screen and a wheel turn the
// windows can take.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "platform/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane::script;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = ParseScript(text);
  if (const auto* lines = std::get_if<std::vector<ScriptLine>>(&parsed)) {
    for (const ScriptLine& line : *lines) {
      for (const auto& point : line.points) {
        if (point.x < 0 || point.x >= 240 || point.y < 0 || point.y >= 320) std::abort();
      }
      if (std::abs(line.notches) > morvane::win::kMaxWheelNotches) std::abort();
    }
  }
  return 0;
}
