#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/script/script.h"
#include "platform/win/input.h"

namespace morvane::headless {

// The input of a parsed script, one line at a time. Taps and drags become their downs,
// moves and lifts; `shot` lines are carried out here, on the frame the loop shows.
class ScriptSource : public win::InputSource {
 public:
  ScriptSource(win::WindowSystem& system, std::vector<script::ScriptLine> lines)
      : system_(system), lines_(std::move(lines)) {}

  std::optional<win::InputEvent> Next(const gfx::Bitmap& frame) override;
  std::optional<win::InputEvent> TakeDialogAnswer() override;

  // The line that stopped the script, if one did.
  const std::optional<script::ScriptError>& Error() const { return error_; }

 private:
  // Turns the next line into inputs; false at the end or on an error.
  bool Expand(const gfx::Bitmap& frame);

  win::WindowSystem& system_;
  std::vector<script::ScriptLine> lines_;
  std::size_t next_ = 0;
  std::deque<win::InputEvent> pending_;
  std::optional<script::ScriptError> error_;
};

}  // namespace morvane::headless
