/*
 * Feeds a parsed script to the message loop one input event at a time. Next hands out queued
 * events and, when the queue is empty, checks the frame and expands further lines until one yields
 * an event. Once error_ is set no more events come from the lines, so the first failure ends the
 * script. TakeDialogAnswer reads from the same line list out of turn, and both paths advance next_
 * and lastLine_ together.
 */
#include "platform/headless/script_source.h"

#include "platform/gfx/png_file.h"
#include "platform/win/window.h"

namespace morvane::headless {
namespace {

using Kind = win::InputEvent::Kind;

win::InputEvent At(Kind kind, win::Point p) {
  return {.kind = kind, .point = p};
}

}  // namespace

std::optional<win::InputEvent> ScriptSource::Next(const gfx::Bitmap& frame) {
  // A `shot` line queues nothing, so the loop checks the same frame again and goes on to the
  // following line.
  while (pending_.empty()) {
    // The previous line is handled and its paints have run: the frame must be the fresh one.
    if (!CheckFrame(frame) || !Expand(frame)) return std::nullopt;
  }
  win::InputEvent event = pending_.front();
  pending_.pop_front();
  return event;
}

// Consumes the next line only if it is a dialog line; any other line stays in place for Next.
// Events still in pending_ do not matter here, so a dialog opened between a tap's down and up gets
// its answer from the line after the tap.
std::optional<win::InputEvent> ScriptSource::TakeDialogAnswer() {
  if (error_ || next_ >= lines_.size() || lines_[next_].kind != script::ScriptLine::Kind::kDialog)
    return std::nullopt;
  lastLine_ = lines_[next_].number;
  return win::InputEvent{.kind = Kind::kDialogAnswer, .answer = lines_[next_++].answer};
}

bool ScriptSource::CheckFrame(const gfx::Bitmap& frame) {
  // After an error, true lets Next go on to Expand, which refuses because error_ is set.
  if (!check_ || error_ || system_.quitCode) return true;
  std::optional<win::StaleFrame> stale = win::CheckFrame(system_, *check_);
  if (!stale) return true;
  const std::string stem = pictures_.string() + ".line" + std::to_string(lastLine_);
  gfx::WritePngFile(frame, stem + ".shown.png");
  gfx::WritePngFile(stale->fresh, stem + ".fresh.png");
  error_ = script::ScriptError{lastLine_, "the frame on show differs from a fresh paint at (" +
                                              std::to_string(stale->first.x) + "," +
                                              std::to_string(stale->first.y) + "); see " + stem +
                                              ".shown.png and " + stem + ".fresh.png"};
  return false;
}

bool ScriptSource::Expand(const gfx::Bitmap& frame) {
  if (error_ || next_ >= lines_.size()) return false;
  const script::ScriptLine& line = lines_[next_++];
  lastLine_ = line.number;
  const std::vector<win::Point>& p = line.points;
  switch (line.kind) {
    case script::ScriptLine::Kind::kTap:
      pending_ = {At(Kind::kDown, p[0]), At(Kind::kUp, p[0])};
      return true;
    case script::ScriptLine::Kind::kDoubleClick:
      pending_ = {At(Kind::kDoubleTap, p[0]), At(Kind::kUp, p[0])};
      return true;
    case script::ScriptLine::Kind::kDrag:
      // "drag 10 10 50 10 50 90" gives a down at 10,10, moves to 50,10 and 50,90, and an up at
      // 50,90. Appending relies on pending_ being empty on entry, which the loop in Next ensures.
      pending_.push_back(At(Kind::kDown, p.front()));
      for (std::size_t i = 1; i < p.size(); ++i) pending_.push_back(At(Kind::kMove, p[i]));
      pending_.push_back(At(Kind::kUp, p.back()));
      return true;
    case script::ScriptLine::Kind::kControl: {
      // Looked up only when the line is reached, so the effects of earlier lines count.
      win::Hwnd control = win::FindShownControl(system_, line.controlId);
      if (!control) {
        error_ = script::ScriptError{
            line.number, "control: no shown control has id " + std::to_string(line.controlId)};
        return false;
      }
      win::Rect r = win::ScreenRect(control);
      win::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
      pending_ = {At(Kind::kDown, centre), At(Kind::kUp, centre)};
      return true;
    }
    case script::ScriptLine::Kind::kDialog:
      pending_ = {win::InputEvent{.kind = Kind::kDialogAnswer, .answer = line.answer}};
      return true;
    case script::ScriptLine::Kind::kText:
      pending_ = {win::InputEvent{.kind = Kind::kText, .text = line.text}};
      return true;
    case script::ScriptLine::Kind::kKey:
      pending_ = {win::InputEvent{.kind = Kind::kKey, .key = line.key}};
      return true;
    case script::ScriptLine::Kind::kPad:
      pending_ = {win::InputEvent{.kind = Kind::kPad, .pad = line.pad}};
      return true;
    case script::ScriptLine::Kind::kWheel:
      pending_ = {win::InputEvent{.kind = Kind::kWheel, .point = p[0], .notches = line.notches}};
      return true;
    case script::ScriptLine::Kind::kClose:
      pending_ = {win::InputEvent{.kind = Kind::kClose}};
      return true;
    case script::ScriptLine::Kind::kCommand:
      pending_ = {win::InputEvent{.kind = Kind::kCommand, .command = line.command}};
      return true;
    case script::ScriptLine::Kind::kShot:
      if (!gfx::WritePngFile(frame, line.file)) {
        error_ = script::ScriptError{line.number, "shot: cannot write " + line.file.string()};
        return false;
      }
      return true;
  }
  return true;
}

}  // namespace morvane::headless
