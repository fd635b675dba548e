#include "platform/gfx/bmp_file.h"

#include <SDL.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/gfx/bmp_header.h"

namespace morvane::gfx {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL's plain-memory loader needs no video subsystem. It is given only files whose headers
// hold together, since it accepts some that lie about their palette or compression.
SdlSurface ReadWithSdl(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() > INT_MAX || !BmpHeaderIsConsistent(bytes)) return nullptr;
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (memory == nullptr) return nullptr;
  return SdlSurface(SDL_LoadBMP_RW(memory, /*freesrc=*/1));
}

}  // namespace

std::optional<Bitmap> LoadBmpFile(const std::filesystem::path& path) {
  SdlSurface loaded = ReadWithSdl(path);
  if (!loaded) return std::nullopt;
  // Any alpha the file carries is dropped, not blended: bitmaps are opaque.
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  SdlSurface rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_XRGB8888, 0));
  if (!rgb || SDL_LockSurface(rgb.get()) != 0) return std::nullopt;
  Bitmap bitmap(rgb->w, rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * rgb->pitch);
    for (int x = 0; x < rgb->w; ++x) bitmap.Set(x, y, row[x] & 0x00FFFFFF);
  }
  SDL_UnlockSurface(rgb.get());
  return bitmap;
}

}  // namespace morvane::gfx
