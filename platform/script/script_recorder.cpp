/*
 * Turns input events into script text, one line per finished input. Pointer events gather in
 * stroke_ until the stylus lifts; every other kind first flushes an open stroke and then writes
 * its own line, which keeps the lines in the order of the events. An empty stroke_ means that no
 * stroke is open.
 */
#include "platform/script/script_recorder.h"

#include "base/utf.h"
#include "platform/script/script.h"

namespace morvane::script {

void ScriptRecorder::Record(const win::InputEvent& event) {
  using Kind = win::InputEvent::Kind;
  switch (event.kind) {
    case Kind::kDown:
    case Kind::kDoubleTap:
      FlushStroke();
      stroke_ = {event.point};
      doubleTap_ = event.kind == Kind::kDoubleTap;
      return;
    case Kind::kMove:
    case Kind::kUp:
      // Once another input has flushed the stroke early, its remaining moves and its lift land
      // here and add nothing.
      if (stroke_.empty()) return;
      // Down and up both at (5, 5) leave one point, hence a tap; passing (6, 5) between them
      // leaves three, a drag.
      if (event.point != stroke_.back()) stroke_.push_back(event.point);
      if (event.kind == Kind::kUp) FlushStroke();
      return;
    case Kind::kText:
      FlushStroke();
      Write("text " + Utf16ToUtf8(event.text));
      return;
    case Kind::kKey:
      FlushStroke();
      Write("key " + std::string(KeyName(event.key)));
      return;
    case Kind::kPad:
      FlushStroke();
      Write("pad " + std::string(PadButtonName(event.pad)));
      return;
    case Kind::kDialogAnswer:
      FlushStroke();
      Write(FormatDialog(event.answer));
      return;
    case Kind::kWheel:
      FlushStroke();
      Write("wheel " + std::to_string(event.point.x) + " " + std::to_string(event.point.y) + " " +
            std::to_string(event.notches));
      return;
    case Kind::kClose:
      FlushStroke();
      Write("close");
      return;
    case Kind::kCommand:
      FlushStroke();
      Write("command " + std::string(CommandName(event.command)));
      return;
  }
}

void ScriptRecorder::FlushStroke() {
  if (stroke_.empty()) return;
  const char* verb = stroke_.size() > 1 ? "drag" : doubleTap_ ? "dblclick" : "tap";
  Write(FormatTap(verb, stroke_));
  stroke_.clear();
}

void ScriptRecorder::Write(const std::string& line) {
  out_ << line << '\n';
  out_.flush();
}

}  // namespace morvane::script
