// Feeds arbitrary bytes to the sound path as the game plays a wave file: the file is read,
// converted to the output device's format and queued, here on SDL's silent dummy device.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sound/sdl_sound_player.h"

// SDL's resampler asks calloc for an impossible size when a file names an absurd sample rate;
// it checks for the null that calloc then returns, as the game's build sees it, so the
// sanitizer must return null too rather than stop there.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                            ("morvane-fuzz-" + std::to_string(getpid()) + ".wav");
  static morvane::sound::SdlSoundPlayer player;
  if (!player.HasDevice()) std::abort();  // without a device nothing would be read
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  player.PlayAsync(path);
  return 0;
}
