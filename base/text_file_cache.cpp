// TextReader::OpenCached: the decoded text of each file opened through it, kept while the file
// keeps its stamp.
#include <chrono>
#include <string>
#include <unordered_map>

#include "base/file_stamp.h"
#include "base/text_file.h"

namespace morvane {

namespace {

// The game's text files are tens of kilobytes; a larger file is read at each open.
constexpr long long kMaxCachedBytes = 1 << 20;

// A file written twice within one tick of its file system's clock (milliseconds, or two seconds
// on some) keeps its stamp. So a file is only kept once its modification time lies this far
// behind the moment it was read; a younger one is read again at each open.
constexpr long long kSettledNanoseconds = 3'000'000'000;

struct Entry {
  FileStamp stamp;
  std::shared_ptr<const std::u16string> text;
};

std::unordered_map<std::string, Entry>& Cache() {
  static std::unordered_map<std::string, Entry> cache;
  return cache;
}

long long NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::optional<TextReader> TextReader::OpenCached(const std::filesystem::path& path) {
  auto& cache = Cache();
  std::optional<FileStamp> stamp = StampOf(path);
  if (!stamp) {
    cache.erase(path.native());
    return std::nullopt;
  }
  auto it = cache.find(path.native());
  if (it != cache.end() && it->second.stamp == *stamp) return TextReader(it->second.text);
  // Taken before the read: a change during the read then gives the file a later stamp, which
  // the next open sees.
  const long long now = NowNanoseconds();
  std::optional<TextReader> reader = Open(path);
  if (!reader || stamp->size > kMaxCachedBytes ||
      stamp->modifiedNanoseconds > now - kSettledNanoseconds) {
    if (it != cache.end()) cache.erase(it);
    return reader;
  }
  cache.insert_or_assign(path.native(), Entry{*stamp, reader->text_});
  return reader;
}

}  // namespace morvane
