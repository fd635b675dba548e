#include "platform/services/services.h"

namespace morvane::services {

// A browser tab has no other copy of the program to keep out or to raise: the lock always
// succeeds and holds nothing.

std::filesystem::path LockFilePath(std::string_view) {
  return {};
}

std::filesystem::path LockSocketPath(std::string_view) {
  return {};
}

std::optional<InstanceLock> InstanceLock::Acquire(std::string_view) {
  return InstanceLock(-1, -1, {});
}

InstanceLock::InstanceLock(int lockFd, int socketFd, std::filesystem::path socketPath)
    : lockFd_(lockFd), socketFd_(socketFd), socketPath_(std::move(socketPath)) {}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : InstanceLock(other.lockFd_, other.socketFd_, std::move(other.socketPath_)) {}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::TakeRaiseRequest() {
  return false;
}

bool AskRunningCopyToRaise(std::string_view) {
  return false;
}

}  // namespace morvane::services
