/*
 * Builds a file's stamp from its metadata and judges by the clock whether that stamp is old enough
 * to rely on.
 */
#include <sys/stat.h>

#include <chrono>

#include "platform/services/services.h"

namespace morvane::services {

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
  struct stat st {};
  // stat follows symbolic links, so the stamp is that of the target.
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{.device = static_cast<unsigned long long>(st.st_dev),
                   .inode = static_cast<unsigned long long>(st.st_ino),
                   .size = static_cast<long long>(st.st_size),
                   .modifiedNanoseconds = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL +
                                          st.st_mtim.tv_nsec};
}

bool HasSettled(const FileStamp& stamp) {
  constexpr long long kSettledNanoseconds = 3'000'000'000;
  const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  // With the clock at 10 s, a file modified at 7 s has settled and one modified at 8 s has not; a
  // time in the future has not either.
  return stamp.modifiedNanoseconds <= now - kSettledNanoseconds;
}

}  // namespace morvane::services
