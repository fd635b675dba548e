#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/services/services.h"

namespace morvane::services {

namespace {

// Flushes the folder's own entries to the disk; why not, as an errno, or 0. A rename changes
// only the folder, so until the folder is flushed a crash or a power cut can lose the new name
// (and, on some file systems, leave neither file under it). A folder the game may write but not
// open, or a file system that cannot flush folders, leaves the write as durable as it allows.
int FlushFolder(const std::filesystem::path& folder) {
  int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int error = 0;
  while (fsync(fd) != 0) {
    if (errno == EINTR) continue;
    if (errno != EINVAL && errno != ENOTSUP) error = errno;
    break;
  }
  close(fd);
  return error;
}

}  // namespace

FileExpected<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp-XXXXXX";
  std::string pattern = temp.string();
  int fd = mkstemp(pattern.data());
  if (fd < 0) return Unexpected{FileError::FromErrno(errno)};
  // The first step that fails says why; the clean-up after it must not change that.
  int error = 0;
  auto step = [&error](bool ok) {
    if (!ok && error == 0) error = errno != 0 ? errno : EIO;
    return ok;
  };
  for (std::size_t done = 0; error == 0 && done < bytes.size();) {
    errno = 0;
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (step(n > 0)) done += static_cast<std::size_t>(n);
  }
  if (error == 0 && step(fchmod(fd, 0644) == 0)) step(fsync(fd) == 0);
  step(close(fd) == 0);
  if (error == 0) step(std::rename(pattern.c_str(), path.c_str()) == 0);
  if (error == 0) error = FlushFolder(path.parent_path());
  if (error == 0) return {};
  unlink(pattern.c_str());
  return Unexpected{FileError::FromErrno(error)};
}

// The write flushed the file to the disk before its rename: it is kept already.
void WhenKept(const std::filesystem::path&, KeptAnswer kept) {
  kept(std::nullopt);
}

}  // namespace morvane::services
