#include "platform/gfx/bitmap_cache.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "base/file_stamp.h"
#include "platform/gfx/bmp_file.h"

namespace morvane::gfx {
namespace {

// All the game's pictures together decode to under 10 MB; a larger picture (a file replaced
// by the player) is read at each draw as before rather than held.
constexpr long long kMaxCachedPixels = 1 << 20;

struct Entry {
  FileStamp stamp;
  std::shared_ptr<const Bitmap> bitmap;
};

std::unordered_map<std::string, Entry>& Cache() {
  static std::unordered_map<std::string, Entry> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const Bitmap> LoadBmpFileCached(const std::filesystem::path& path) {
  std::optional<FileStamp> stamp = StampOf(path);
  auto& cache = Cache();
  if (!stamp) {
    cache.erase(path.native());
    return nullptr;
  }
  auto it = cache.find(path.native());
  if (it != cache.end() && it->second.stamp == *stamp) return it->second.bitmap;
  const bool settled = HasSettled(*stamp);
  std::optional<Bitmap> loaded = LoadBmpFile(path);
  auto bitmap = loaded ? std::make_shared<const Bitmap>(std::move(*loaded)) : nullptr;
  if (!settled ||
      (bitmap && static_cast<long long>(bitmap->Width()) * bitmap->Height() > kMaxCachedPixels)) {
    if (it != cache.end()) cache.erase(it);
    return bitmap;
  }
  cache.insert_or_assign(path.native(), Entry{*stamp, bitmap});
  return bitmap;
}

}  // namespace morvane::gfx
