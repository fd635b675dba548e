// TextReader::OpenCached: the decoded text of each file opened through it, kept while the file
// keeps its stamp.
#include <string>
#include <unordered_map>

#include "base/file_stamp.h"
#include "base/text_file.h"

namespace morvane {

namespace {

// The game's text files are tens of kilobytes; a larger file is read at each open.
constexpr long long kMaxCachedBytes = 1 << 20;

struct Entry {
  FileStamp stamp;
  std::shared_ptr<const std::u16string> text;
};

std::unordered_map<std::string, Entry>& Cache() {
  static std::unordered_map<std::string, Entry> cache;
  return cache;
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
  // Stamped before the read: a change during the read gives the file a later stamp, which the
  // next open sees.
  const bool settled = HasSettled(*stamp);
  std::optional<TextReader> reader = Open(path);
  if (!reader || !settled || stamp->size > kMaxCachedBytes) {
    if (it != cache.end()) cache.erase(it);
    return reader;
  }
  cache.insert_or_assign(path.native(), Entry{*stamp, reader->text_});
  return reader;
}

}  // namespace morvane
