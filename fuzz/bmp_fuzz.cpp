// Feeds arbitrary bytes to the BMP loader, and draws whatever it accepts, plainly and keyed,
// onto a screen-sized surface.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gfx/bmp_file.h"
#include "platform/gfx/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane::gfx;
  static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                            ("morvane-fuzz-" + std::to_string(getpid()) + ".bmp");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  auto bitmap = LoadBmpFile(path);
  if (!bitmap) return 0;
  static Bitmap frame(kScreenWidth, kScreenHeight);
  Surface surface(frame);
  const Rect whole{0, 0, bitmap->Width(), bitmap->Height()};
  surface.Blit(*bitmap, whole, {3, -5});
  surface.BlitKeyed(*bitmap, whole, {-7, 11});
  return 0;
}
