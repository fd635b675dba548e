/*
 * Plays one wave file at a time through SDL's audio queue. The constructor opens the device and
 * keeps the format it really got. PlayAsync empties the queue, has ReadWave convert the whole file
 * to that format, scales the samples to the volume and queues them. A device_ of 0 means there is
 * no device, and playing then returns early.
 */
#include "platform/sound/sdl_sound_player.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/sound/wave_file.h"

namespace morvane::sound {
namespace {

constexpr int kRate = 22050;

struct StreamDeleter {
  void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

// The samples of a wave file converted to the device's format; empty when the file is missing
// or SDL refuses it.
std::vector<Uint8> ReadWave(const std::filesystem::path& path, SDL_AudioFormat format, int channels,
                            int rate) {
  SDL_AudioSpec source;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  std::optional<std::string> bytes = ReadWaveFile(path);
  if (!bytes) return {};
  // SDL reads straight from `bytes` without copying, so `bytes` must outlive the load.
  SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (memory == nullptr ||
      SDL_LoadWAV_RW(memory, /*freesrc=*/1, &source, &samples, &length) == nullptr) {
    return {};
  }
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(samples, SDL_FreeWAV);
  std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
      SDL_NewAudioStream(source.format, source.channels, source.freq, format, channels, rate));
  // The flush marks the end of the input; without it the stream can hold back the last samples
  // while it waits for more.
  if (!stream || SDL_AudioStreamPut(stream.get(), samples, static_cast<int>(length)) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    return {};
  }
  std::vector<Uint8> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
  int got = SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size()));
  converted.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return converted;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device_ == 0) {
    // Undoes the init here, because the destructor skips its own clean-up when device_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_ = have.freq;
  channels_ = have.channels;
  format_ = have.format;
  // The byte that means silence is not zero in unsigned formats, so PlayAsync fills its mixing
  // buffer with this one.
  silence_ = have.silence;
  // SDL opens a device paused; queued sound would stay unheard without this.
  SDL_PauseAudioDevice(device_, 0);
}

SdlSoundPlayer::~SdlSoundPlayer() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::PlayAsync(const std::filesystem::path& path) {
  if (device_ == 0) return;
  // A new request always ends the sound before it, even when the new file plays nothing.
  SDL_ClearQueuedAudio(device_);
  if (Volume() == 0) return;
  std::vector<Uint8> samples = ReadWave(path, format_, channels_, rate_);
  if (samples.empty()) return;
  if (Volume() < 100) {
    // Mixed into silence at the volume: SDL scales the samples in the device's format.
    std::vector<Uint8> softer(samples.size(), silence_);
    // Multiplying first keeps the integer division exact enough: volume 50 gives 128 * 50 / 100 =
    // 64, half of full.
    SDL_MixAudioFormat(softer.data(), samples.data(), format_, static_cast<Uint32>(samples.size()),
                       SDL_MIX_MAXVOLUME * Volume() / 100);
    samples = std::move(softer);
  }
  // SDL copies the samples into its queue, so the local vector may go.
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size()));
}

std::uint32_t SdlSoundPlayer::QueuedBytes() const {
  return device_ == 0 ? 0 : SDL_GetQueuedAudioSize(device_);
}

}  // namespace morvane::sound
