#pragma once

#include <ostream>
#include <vector>

#include "platform/win/input.h"

namespace morvane::script {

// Writes every input of a session as script lines, as it happens, so that the headless driver
// replays the session exactly. A stroke becomes one line when the stylus lifts: `tap` or
// `dblclick` when it stayed put, `drag` with every point it passed otherwise; anything else
// that comes first (a dialog answer during the tap that opened the dialog) writes it at once.
class ScriptRecorder : public win::InputJournal {
 public:
  explicit ScriptRecorder(std::ostream& out) : out_(out) {}
  ~ScriptRecorder() override { FlushStroke(); }

  void Record(const win::InputEvent& event) override;

 private:
  void FlushStroke();
  void Write(const std::string& line);

  std::ostream& out_;
  std::vector<win::Point> stroke_;
  bool doubleTap_ = false;
};

}  // namespace morvane::script
