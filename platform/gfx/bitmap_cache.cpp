#include "platform/gfx/bitmap_cache.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/gfx/bmp_file.h"
#include "platform/services/services.h"

namespace morvane::gfx {
namespace {

// All the game's pictures together decode to under 10 MB; a larger picture (a file replaced
// by the player) is read at each draw as before rather than held.
constexpr long long kMaxCachedPixels = 1 << 20;

struct Entry {
  services::FileStamp stamp;
  std::shared_ptr<const Bitmap> bitmap;
};

std::unordered_map<std::string, Entry>& Cache() {
  static std::unordered_map<std::string, Entry> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const Bitmap> LoadBmpFileCached(const std::filesystem::path& path) {
  std::optional<services::FileStamp> stamp = services::StampOf(path);
  auto& cache = Cache();
  if (!stamp) {
    cache.erase(path.native());
    return nullptr;
  }
  auto it = cache.find(path.native());
  if (it != cache.end() && it->second.stamp == *stamp) return it->second.bitmap;
  // Stamped before the read: a change during the read gives the file a later stamp, which the
  // next draw sees.
  const bool settled = services::HasSettled(*stamp);
  std::optional<Bitmap> loaded = LoadBmpFile(path);
  auto bitmap = loaded ? std::make_shared<const Bitmap>(std::move(*loaded)) : nullptr;
  if (!bitmap || !settled ||
      static_cast<long long>(bitmap->Width()) * bitmap->Height() > kMaxCachedPixels) {
    cache.erase(path.native());
    return bitmap;
  }
  cache.insert_or_assign(path.native(), Entry{*stamp, bitmap});
  return bitmap;
}

}  // namespace morvane::gfx
