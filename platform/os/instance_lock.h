#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::os {

// The lock that lets only one copy of the game run for a user. It is a lock file taken with
// flock in $XDG_RUNTIME_DIR (else the temporary folder), held until the object is destroyed;
// beside it a socket on which a second copy may ask this one to raise its window.
class InstanceLock {
 public:
  // Takes the lock `name`. Nothing if another copy holds it. When no lock file can be made at
  // all the game still runs: the lock returned then holds nothing.
  static std::optional<InstanceLock> Acquire(std::string_view name);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&&) = delete;
  InstanceLock(const InstanceLock&) = delete;
  ~InstanceLock();

  bool Held() const { return lockFd_ >= 0; }

  // The title of the window a second copy asked to bring to the front, if a request has come
  // since the last call. Never waits.
  std::optional<std::string> TakeRaiseRequest();

 private:
  InstanceLock(int lockFd, int socketFd, std::filesystem::path socketPath);

  int lockFd_ = -1;
  int socketFd_ = -1;
  std::filesystem::path socketPath_;
};

// Asks the copy that holds the lock `name` to bring its window titled `title` to the front.
// False if no copy listens.
bool AskRunningCopyToRaise(std::string_view name, std::string_view title);

// Where the lock file and the socket of lock `name` lie.
std::filesystem::path LockFilePath(std::string_view name);
std::filesystem::path LockSocketPath(std::string_view name);

}  // namespace morvane::os
