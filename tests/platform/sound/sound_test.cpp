#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/sound/recording_sound_player.h"
#include "platform/sound/sdl_sound_player.h"

namespace morvane::sound {
namespace {

const std::filesystem::path kTmp = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "sound";

void PutLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A mono 16-bit 22050 Hz wave file of `samples` samples of a square wave.
std::filesystem::path WriteWave(const std::string& name, std::uint32_t samples) {
  std::string data;
  for (std::uint32_t i = 0; i < samples; ++i) PutLe(data, (i / 50) % 2 ? 8000 : 0xE0C0, 2);
  std::string file = "RIFF";
  PutLe(file, 36 + static_cast<std::uint32_t>(data.size()), 4);
  file += "WAVEfmt ";
  PutLe(file, 16, 4);
  PutLe(file, 1, 2);  // PCM
  PutLe(file, 1, 2);  // mono
  PutLe(file, 22050, 4);
  PutLe(file, 22050 * 2, 4);
  PutLe(file, 2, 2);
  PutLe(file, 16, 2);
  file += "data";
  PutLe(file, static_cast<std::uint32_t>(data.size()), 4);
  std::filesystem::create_directories(kTmp);
  std::ofstream(kTmp / name, std::ios::binary) << file + data;
  return kTmp / name;
}

TEST(RecordingSoundPlayer, RemembersEachRequestInOrder) {
  RecordingSoundPlayer player;
  player.PlayAsync("/data/click.wav");
  player.PlayAsync("/data/missing.wav");
  player.PlayAsync("/data/click.wav");
  EXPECT_EQ(player.Played(), (std::vector<std::string>{"click.wav", "missing.wav", "click.wav"}));
}

// SDL's dummy driver stands in for a sound card: it takes the queue at the playing rate.
class SdlSoundPlayerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlSoundPlayerTest, ANewSoundReplacesTheOnePlaying) {
  SdlSoundPlayer player;
  ASSERT_TRUE(player.HasDevice());
  player.PlayAsync(WriteWave("long.wav", 22050 * 20));
  std::uint32_t longQueued = player.QueuedBytes();
  EXPECT_GT(longQueued, 0u);
  player.PlayAsync(WriteWave("short.wav", 2205));
  EXPECT_GT(player.QueuedBytes(), 0u);
  EXPECT_LT(player.QueuedBytes(), longQueued / 50);
}

// Off, a sound only ends the one before; at any other volume the whole sound plays, softer.
TEST_F(SdlSoundPlayerTest, TheVolumeOffPlaysNothingAndAnyOtherTheWholeSound) {
  SdlSoundPlayer player;
  ASSERT_TRUE(player.HasDevice());
  const std::filesystem::path wave = WriteWave("volume.wav", 22050 * 20);
  player.PlayAsync(wave);
  const std::uint32_t full = player.QueuedBytes();
  player.SetVolume(50);
  player.PlayAsync(wave);
  EXPECT_NEAR(player.QueuedBytes(), full, full / 100);
  player.SetVolume(0);
  player.PlayAsync(wave);
  EXPECT_EQ(player.QueuedBytes(), 0u);
}

TEST_F(SdlSoundPlayerTest, MissingOrBrokenFilesPlayNothing) {
  SdlSoundPlayer player;
  ASSERT_TRUE(player.HasDevice());
  std::filesystem::create_directories(kTmp);
  std::ofstream(kTmp / "broken.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEfmt ";
  // A FIFO in a sound's place would block the game on its first sound if it were opened for
  // reading like a file.
  std::filesystem::remove(kTmp / "fifo.wav");
  ASSERT_EQ(mkfifo((kTmp / "fifo.wav").c_str(), 0600), 0);
  for (const char* name : {"no_such.wav", "broken.wav", "fifo.wav"}) {
    player.PlayAsync(WriteWave("before.wav", 22050 * 20));
    player.PlayAsync(kTmp / name);
    EXPECT_EQ(player.QueuedBytes(), 0u) << name;
  }
}

}  // namespace
}  // namespace morvane::sound
