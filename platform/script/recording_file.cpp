#include "platform/script/recording_file.h"

#include <cerrno>
#include <cstring>

namespace morvane::script {

std::unique_ptr<RecordingFile> RecordingFile::Open(const std::filesystem::path& path,
                                                   std::ostream& errors) {
  std::unique_ptr<RecordingFile> recording(new RecordingFile(path, errors));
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

RecordingFile::RecordingFile(std::filesystem::path path, std::ostream& errors)
    : path_(std::move(path)), errors_(errors) {}

void RecordingFile::Record(const win::InputEvent& event) {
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
  errors_ << "morvane: cannot write the recording " << path_.string();
  if (error != 0) errors_ << ": " << std::strerror(error);
  errors_ << "\n";
}

}  // namespace morvane::script
