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

// SDL's plain-memory loader needs no video subsystem. It is given only files whose headers
// hold together, since it accepts some that lie about their palette or compression.
SdlSurface ReadWithSdl(std::string_view bytes) {
  if (!BmpHeaderIsConsistent(bytes.substr(0, kBmpHeadersMaxSize), bytes.size())) return nullptr;
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (memory == nullptr) return nullptr;
  return SdlSurface(SDL_LoadBMP_RW(memory, /*freesrc=*/1));
}

// Pictures larger than this are no pictures of the game.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

}  // namespace

std::optional<Bitmap> LoadBmpFile(const std::filesystem::path& path) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return LoadBmpBytes(bytes);
}

std::optional<Bitmap> LoadBmpBytes(std::string_view bytes) {
  SdlSurface loaded = ReadWithSdl(bytes);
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
