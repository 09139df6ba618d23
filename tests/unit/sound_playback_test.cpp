// The sample cache by name and quantised volume, and the pruning of finished
// fire-and-forget sounds.
#include "core/sound_playback.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/unit/quiet_crash.h"

namespace {
// Writes a mono 16-bit PCM WAV at 22050 Hz that holds a sine of amplitude 8000. The sample count
// is seconds times the rate, truncated, so 0.05 s gives 1102 samples and 2204 data bytes.
void WriteWav(const std::string& path, double seconds) {
  const int rate = 22050;
  const int count = static_cast<int>(seconds * rate);
  std::vector<std::int16_t> pcm(count);
  for (int i = 0; i < count; ++i) pcm[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.1));
  const std::uint32_t bytes = count * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts everything after this field: the 36 header bytes that follow, plus the
  // data.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // The byte rate and the block align (next line) both use two bytes per frame, because the file
  // has one 16-bit channel.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

class SoundPlaybackTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, so the name must be a writable array. Each test then
    // works in a fresh directory, which the relative data/ paths need.
    char dir[] = "/tmp/corvane-sound-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    ASSERT_EQ(chdir(dir), 0);
    ASSERT_EQ(system("mkdir data"), 0);
    WriteWav("data/beep.wav", 0.05);
    WriteWav("data/long.wav", 5);
    // The dummy driver lets the audio device open on a machine with no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Needed before the EXPECT_EXIT in MissingSoundIsFatal, so that the expected exit leaves no
    // crash report.
    SilenceCrashReports();
  }
  void TearDown() override { StopAllSounds(); }
};

// Here 0.49 and 0.5 share one cached sample and 0.51 needs a second one. Zero and a negative
// volume share a third. StopAllSounds also empties the cache.
TEST_F(SoundPlaybackTest, QuantisedVolumesShareSamples) {
  PlaySound_Core("beep", 0.49f);
  PlaySound_Core("beep", 0.5f);
  EXPECT_EQ(CachedSampleCount(), 1u);
  PlaySound_Core("beep", 0.51f);
  EXPECT_EQ(CachedSampleCount(), 2u);
  PlaySound_Core("beep", 0);
  PlaySound_Core("beep", -0.05f);  // quantises to zero as well
  EXPECT_EQ(CachedSampleCount(), 3u);
  StopAllSounds();
  EXPECT_EQ(CachedSampleCount(), 0u);
  EXPECT_EQ(PlayingSourceCount(), 0u);
}

TEST_F(SoundPlaybackTest, FinishedSourcesArePrunedAtTheNextPlay) {
  PlaySound_Core("beep", 1);
  PlaySound_Core("long", 1);
  // A handle returned to the caller is outside the player's own list, so the count stays at the
  // two fire-and-forget plays.
  const SoundSource held = ControlSound_Core("beep", 1, false);
  EXPECT_EQ(PlayingSourceCount(), 2u);  // the script's source is not kept
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!held.IsStopped() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(held.IsStopped());
  // Pruning runs only when a sound is played. This play drops the finished beep and adds a second
  // long sound, so the count is again 2.
  PlaySound_Core("long", 1);
  EXPECT_EQ(PlayingSourceCount(), 2u);  // the finished beep went, both long ones stay
}

TEST_F(SoundPlaybackTest, MissingSoundIsFatal) {
  EXPECT_EXIT(PlaySound_Core("nothing", 1), testing::ExitedWithCode(1),
              "Error at core:[0-9]+ - 0(.|\n)*nothing");
}
}  // namespace
