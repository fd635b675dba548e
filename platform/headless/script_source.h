#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/script/script.h"
#include "platform/win/fresh_frame.h"
#include "platform/win/input.h"

namespace morvane::headless {

// The input of a parsed script, one line at a time. Taps and drags become their downs,
// moves and lifts; `shot` lines are carried out here, on the frame the loop shows. With a
// frame check, the frame is compared with a fresh paint before the first line and after each
// line has been handled and painted; the first difference stops the script, and the two
// pictures are written beside it as `SCRIPT.lineN.shown.png` and `SCRIPT.lineN.fresh.png`.
class ScriptSource : public win::InputSource {
 public:
  ScriptSource(win::WindowSystem& system, std::vector<script::ScriptLine> lines,
               const win::FrameCheck* check = nullptr, std::filesystem::path pictures = {})
      : system_(system), lines_(std::move(lines)), check_(check), pictures_(std::move(pictures)) {}

  std::optional<win::InputEvent> Next(const gfx::Bitmap& frame) override;
  std::optional<win::InputEvent> TakeDialogAnswer() override;

  // The line that stopped the script, if one did.
  const std::optional<script::ScriptError>& Error() const { return error_; }

 private:
  // Turns the next line into inputs; false at the end or on an error.
  bool Expand(const gfx::Bitmap& frame);
  // Checks the frame after the last line handled; false when it is stale.
  bool CheckFrame(const gfx::Bitmap& frame);

  win::WindowSystem& system_;
  std::vector<script::ScriptLine> lines_;
  std::size_t next_ = 0;
  const win::FrameCheck* check_;
  std::filesystem::path pictures_;  // where a stale frame's pictures go, less their ending
  int lastLine_ = 0;                // the line last handled; 0 before the first
  std::deque<win::InputEvent> pending_;
  std::optional<script::ScriptError> error_;
};

}  // namespace morvane::headless
