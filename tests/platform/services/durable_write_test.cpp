// A write is durable only once the folder that names the new file is flushed too: a rename
// changes the folder alone. Linked with fsync wrapped (-Wl,--wrap=fsync), this test sees each
// flush the write asks of the disk, and what the folder held at that moment.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/services.h"

namespace {

std::filesystem::path watched;
std::vector<std::string> flushes;

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd) {
  struct stat st {};
  if (fstat(fd, &st) == 0) {
    flushes.push_back(S_ISDIR(st.st_mode) ? "folder, the file holding \"" + Contents(watched) + "\""
                                          : "file");
  }
  return __real_fsync(fd);
}

namespace morvane::services {
namespace {

TEST(WriteFileAtomically, FlushesTheFileThenTheFolderThatNamesIt) {
  const std::filesystem::path dir = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "durable";
  std::filesystem::create_directories(dir);
  watched = dir / "game.VQM";
  ASSERT_TRUE(WriteFileAtomically(watched, "old"));
  flushes.clear();
  ASSERT_TRUE(WriteFileAtomically(watched, "new"));
  EXPECT_EQ(flushes, (std::vector<std::string>{"file", "folder, the file holding \"new\""}));
}

}  // namespace
}  // namespace morvane::services
