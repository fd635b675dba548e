#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/browser/page_hooks.h"
#include "platform/services/services.h"

namespace morvane::services {

// The browser's file system lives in memory, so the temporary file needs no flush to a disk:
// the rename alone makes the replacement whole. The page is told afterwards, so that it writes
// the saves folder back to the browser's storage.
FileExpected<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp-web";
  errno = 0;
  bool ok = false;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    ok = out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush();
  }
  // The browser's file system keeps finding a file that another was renamed over by its name,
  // with its old bytes, once the new file is removed too (the resume slot as a mission ends): the
  // old file goes first. Nothing runs between the two calls in the page's one thread, and a tab
  // that is killed loses this file system whole, so the replacement is still whole.
  std::error_code ec;
  if (ok && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) {
    std::filesystem::remove(path, ec);
  }
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    const int error = errno;
    std::remove(temp.c_str());
    return Unexpected{FileError::FromErrno(error)};
  }
  morvane_page_saved(path.c_str());
  return {};
}

}  // namespace morvane::services
