#include "platform/gfx/bmp_file.h"

#include <SDL.h>

#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "platform/gfx/bmp_header.h"

namespace morvane::gfx {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool HeaderHoldsTogether(const std::filesystem::path& path) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return false;
  std::string head(kBmpHeadersMaxSize, '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return BmpHeaderIsConsistent(head, size);
}

// SDL's plain-memory loader needs no video subsystem. It is given only files whose headers
// hold together, since it accepts some that lie about their palette or compression.
SdlSurface ReadWithSdl(const std::filesystem::path& path) {
  if (!HeaderHoldsTogether(path)) return nullptr;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return SdlSurface(SDL_LoadBMP_RW(file, /*freesrc=*/1));
}

}  // namespace

std::optional<Bitmap> LoadBmpFile(const std::filesystem::path& path) {
  SdlSurface loaded = ReadWithSdl(path);
  if (!loaded || loaded->w <= 0 || loaded->h <= 0) return std::nullopt;
  // SDL converts whatever the file holds straight into our pixels. Any alpha the file carries
  // is dropped, not blended: bitmaps are opaque.
  Bitmap bitmap(loaded->w, loaded->h);
  SdlSurface target(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Row(0), bitmap.Width(),
                                                       bitmap.Height(), 32, bitmap.Width() * 4,
                                                       SDL_PIXELFORMAT_XRGB8888));
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  if (!target || SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) {
    return std::nullopt;
  }
  for (int y = 0; y < bitmap.Height(); ++y) {
    Color* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x) row[x] &= 0x00FFFFFF;
  }
  return bitmap;
}

}  // namespace morvane::gfx
