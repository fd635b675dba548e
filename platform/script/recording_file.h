#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/script/script_recorder.h"

namespace morvane::script {

// A session's input written to a file as a script while it is played (--record), whichever
// host plays it. A recording that cannot be written is told at once, not lost in silence, and
// Finish tells the caller so that the run can end with a failure.
class RecordingFile : public win::InputJournal {
 public:
  // Told, once, the sentence that says the recording cannot be written.
  using Tell = std::function<void(const std::string&)>;

  // Makes the file and writes its first line, a comment that says what it is; nothing, after
  // telling why, when either fails (no such folder, a full disk).
  static std::unique_ptr<RecordingFile> Open(const std::filesystem::path& path, Tell tell);

  void Record(const win::InputEvent& event) override;

  // Writes the stroke still open and closes the file. False when any of the recording could
  // not be written.
  bool Finish();

 private:
  RecordingFile(std::filesystem::path path, Tell tell);
  // Says once that the file stopped taking the recording.
  void NoteFailure();

  std::filesystem::path path_;
  Tell tell_;
  std::ofstream file_;
  std::optional<ScriptRecorder> recorder_;
  bool failed_ = false;
};

}  // namespace morvane::script
