#pragma once

#include <filesystem>
#include <optional>

namespace morvane {

// What tells one version of a file from another without reading it: a file replaced or
// rewritten gets another inode, size or modification time.
struct FileStamp {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedNanoseconds = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at `path` now; nothing if it cannot be looked at.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

// Whether the file's stamp now tells its versions apart. A file written twice within one tick
// of its file system's clock (milliseconds, or two seconds on some) keeps its stamp, so what is
// read from a file younger than a few seconds must not be kept on the strength of its stamp.
// Asked before the file is read.
bool HasSettled(const FileStamp& stamp);

}  // namespace morvane
