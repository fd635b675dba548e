/*
 * Writes a session's input to a script file and reports the first failure through a callback. Open
 * makes the file, Record passes events to a recorder that writes into it, and Finish destroys that
 * recorder before closing the file, since its destructor may still write. Record must not follow
 * Finish, which leaves no recorder.
 */
#include "platform/script/recording_file.h"

#include <cerrno>
#include <cstring>

namespace morvane::script {

std::unique_ptr<RecordingFile> RecordingFile::Open(const std::filesystem::path& path, Tell tell) {
  std::unique_ptr<RecordingFile> recording(new RecordingFile(path, std::move(tell)));
  // Cleared so that NoteFailure does not give the reason of an older, unrelated failure.
  errno = 0;
  recording->file_.open(path, std::ios::binary | std::ios::trunc);
  // Written and flushed at once, so that a file that takes nothing is found before play.
  if (recording->file_) {
    recording->file_ << "# Morvane input, recorded; play it with: morvane --headless FILE\n";
    recording->file_.flush();
  }
  if (!recording->file_) {
    recording->NoteFailure();
    return nullptr;
  }
  recording->recorder_.emplace(recording->file_);
  return recording;
}

RecordingFile::RecordingFile(std::filesystem::path path, Tell tell)
    : path_(std::move(path)), tell_(std::move(tell)) {}

void RecordingFile::Record(const win::InputEvent& event) {
  // After a failure the session plays on, but nothing more is written.
  if (failed_) return;
  errno = 0;
  recorder_->Record(event);
  if (!file_) NoteFailure();
}

bool RecordingFile::Finish() {
  if (!failed_) {
    errno = 0;
    recorder_.reset();  // writes the stroke still open
    file_.close();
    if (!file_) NoteFailure();
  }
  return !failed_;
}

void RecordingFile::NoteFailure() {
  const int error = errno;
  failed_ = true;
  std::string message = "morvane: cannot write the recording " + path_.string();
  if (error != 0) message += std::string(": ") + std::strerror(error);
  tell_(message);
}

}  // namespace morvane::script
