#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/services/services.h"

namespace morvane::services {
namespace {

// The runtime folder is the user's own; the shared temporary folder gets the user id in the
// name so that users do not lock each other out. A runtime folder that is not an absolute path
// is ignored, as the XDG rules say: read from each copy's own working folder, it would give
// every folder a lock of its own.
std::filesystem::path LockBase(std::string_view name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') return std::filesystem::path(runtime) / name;
  std::error_code error;
  std::filesystem::path tmp = std::filesystem::temp_directory_path(error);
  if (error) tmp = "/tmp";
  return tmp / (std::string(name) + "-" + std::to_string(getuid()));
}

// A socket address for `path`; nothing if the path is too long for one.
std::optional<sockaddr_un> SocketAddress(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& s = path.native();
  if (s.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, s.c_str(), s.size() + 1);
  return address;
}

int OpenDatagramSocket() {
  return socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// The socket on which requests to raise the window arrive; -1 if it cannot be made. Only the
// lock holder calls this, so a socket file left by a copy that died is safe to replace.
int ListenForRequests(const std::filesystem::path& path) {
  std::optional<sockaddr_un> address = SocketAddress(path);
  if (!address) return -1;
  int fd = OpenDatagramSocket();
  if (fd < 0) return -1;
  unlink(path.c_str());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The request a second copy sends. Copies of an older version follow it with a space and their
// window's title, which says nothing more: a request with a title raises the window too.
constexpr std::string_view kRaise = "raise";

bool IsRaiseRequest(std::string_view message) {
  return message == kRaise || (message.starts_with(kRaise) && message[kRaise.size()] == ' ');
}

}  // namespace

std::filesystem::path LockFilePath(std::string_view name) {
  return LockBase(name).concat(".lock");
}

std::filesystem::path LockSocketPath(std::string_view name) {
  return LockBase(name).concat(".sock");
}

std::optional<InstanceLock> InstanceLock::Acquire(std::string_view name) {
  std::filesystem::path lockPath = LockFilePath(name);
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return InstanceLock(-1, -1, {});
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    bool heldElsewhere = errno == EWOULDBLOCK;
    close(fd);
    if (heldElsewhere) return std::nullopt;
    return InstanceLock(-1, -1, {});
  }
  std::filesystem::path socketPath = LockSocketPath(name);
  return InstanceLock(fd, ListenForRequests(socketPath), socketPath);
}

InstanceLock::InstanceLock(int lockFd, int socketFd, std::filesystem::path socketPath)
    : lockFd_(lockFd), socketFd_(socketFd), socketPath_(std::move(socketPath)) {}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : lockFd_(std::exchange(other.lockFd_, -1)),
      socketFd_(std::exchange(other.socketFd_, -1)),
      socketPath_(std::move(other.socketPath_)) {}

InstanceLock::~InstanceLock() {
  if (socketFd_ >= 0) {
    close(socketFd_);
    unlink(socketPath_.c_str());
  }
  // Closing the file releases the lock; the file itself stays for the next run.
  if (lockFd_ >= 0) close(lockFd_);
}

bool InstanceLock::TakeRaiseRequest() {
  bool requested = false;
  // A datagram longer than the buffer is cut to it, which leaves any request recognisable.
  char buffer[256];
  ssize_t n = 0;
  while (socketFd_ >= 0 && (n = recv(socketFd_, buffer, sizeof buffer, 0)) >= 0) {
    if (IsRaiseRequest(std::string_view(buffer, static_cast<std::size_t>(n)))) requested = true;
  }
  return requested;
}

bool AskRunningCopyToRaise(std::string_view name) {
  std::optional<sockaddr_un> address = SocketAddress(LockSocketPath(name));
  if (!address) return false;
  int fd = OpenDatagramSocket();
  if (fd < 0) return false;
  bool sent = sendto(fd, kRaise.data(), kRaise.size(), 0,
                     reinterpret_cast<const sockaddr*>(&*address), sizeof *address) >= 0;
  close(fd);
  return sent;
}

}  // namespace morvane::services
