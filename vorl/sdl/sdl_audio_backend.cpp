// The audio backend on SDL2_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "vorl/audio_backend.h"
#include "vorl/log.h"

static const char kLogModule[] = "vorl";

namespace vorl {

struct AudioChunk {
  Mix_Chunk* chunk;
};

namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr std::size_t kFrameBytes = kStereo * sizeof(std::int16_t);

// The decoders play what there is of an OGG or FLAC file that was cut short;
// these tell from the file itself that it is incomplete. (SDL refuses cut WAV
// files itself under the truncation hint.)

// The last Ogg page must be whole and carry the end-of-stream flag.
bool IsCutOffOgg(const std::uint8_t* data, std::size_t size) {
  static const std::uint8_t kCapture[] = {'O', 'g', 'g', 'S'};
  constexpr std::size_t kHeaderBytes = 27;
  constexpr std::uint8_t kEndOfStream = 0x04;
  const std::uint8_t* end = data + size;
  const std::uint8_t* page = std::find_end(data, end, std::begin(kCapture), std::end(kCapture));
  if (page == end || static_cast<std::size_t>(end - page) < kHeaderBytes) return true;
  const std::size_t segments = page[kHeaderBytes - 1];
  if (static_cast<std::size_t>(end - page) < kHeaderBytes + segments) return true;
  std::size_t body = 0;
  for (std::size_t i = 0; i < segments; ++i) body += page[kHeaderBytes + i];
  return (page[5] & kEndOfStream) == 0 ||
         static_cast<std::size_t>(end - page) < kHeaderBytes + segments + body;
}

// A FLAC stream states its length in samples; the decoded sound, resampled to
// the device rate, must come close to it.
bool IsCutOffFlac(const std::uint8_t* data, std::size_t size, std::size_t decoded_frames) {
  constexpr std::size_t kStreamInfoEnd = 26;  // "fLaC", block header, 18 bytes of STREAMINFO
  if (size < kStreamInfoEnd) return true;
  const std::uint64_t rate = (std::uint64_t{data[18]} << 12) | (data[19] << 4) | (data[20] >> 4);
  const std::uint64_t frames = (std::uint64_t{data[21] & 0x0fu} << 32) |
                               (std::uint64_t{data[22]} << 24) | (data[23] << 16) |
                               (data[24] << 8) | data[25];
  if (rate == 0 || frames == 0) return false;  // length not stated
  const std::uint64_t expected = frames * kFrequency / rate;
  // Resampling to the device rate holds back up to a window of frames at the
  // end (1024 at 22050 Hz into 44100 Hz); a cut that short still plays.
  const std::uint64_t resampler_window = rate == kFrequency ? 0 : 2048;
  return decoded_frames + expected / 100 + 64 + resampler_window < expected;
}

bool StartsWith(const std::uint8_t* data, std::size_t size, const char* magic) {
  const std::size_t length = std::strlen(magic);
  return size >= length && std::memcmp(data, magic, length) == 0;
}

class SdlAudioBackend : public AudioBackend {
 public:
  bool EnsureOpen() override {
    if (open_) return true;
    if (TryOpen()) return (open_ = true);
    // Without a sound device the game still runs, silently.
    LOGF("no audio device (%s); using the dummy driver\n", SDL_GetError());
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (TryOpen()) return (open_ = true);
    LOGF("cannot open audio: %s\n", SDL_GetError());
    return false;
  }

  void Close() override {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
  }

  AudioChunk* Decode(const std::uint8_t* data, std::size_t size) override {
    if (!EnsureOpen() || size == 0) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return nullptr;
    const std::size_t frames = chunk->alen / kFrameBytes;
    if (frames == 0 || (StartsWith(data, size, "OggS") && IsCutOffOgg(data, size)) ||
        (StartsWith(data, size, "fLaC") && IsCutOffFlac(data, size, frames))) {
      Mix_FreeChunk(chunk);
      return nullptr;
    }
    return new AudioChunk{chunk};
  }

  void Free(AudioChunk* chunk) override {
    Mix_FreeChunk(chunk->chunk);
    delete chunk;
  }

  std::int16_t* Samples(AudioChunk* chunk, std::size_t* count) override {
    *count = chunk->chunk->alen / sizeof(std::int16_t);
    return reinterpret_cast<std::int16_t*>(chunk->chunk->abuf);
  }

  int GetChannelCount() const override { return open_ ? Mix_AllocateChannels(-1) : 0; }

  void SetChannelCount(int count) override {
    if (count > GetChannelCount()) Mix_AllocateChannels(count);
  }

  int PlayOnFreeChannel(AudioChunk* chunk, bool loop) override {
    return Mix_PlayChannel(-1, chunk->chunk, loop ? -1 : 0);
  }

  bool IsPlaying(int channel) const override {
    return open_ && channel >= 0 && channel < GetChannelCount() && Mix_Playing(channel) != 0;
  }

  void Halt(int channel) override {
    if (IsPlaying(channel)) Mix_HaltChannel(channel);
  }

 private:
  bool TryOpen() {
    // A WAV file cut short is refused rather than played in part.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC);
    // No format change allowed: the samples stay signed 16-bit for volume baking.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
      return true;
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }

  bool open_ = false;
};

}  // namespace

AudioBackend* audio_backend() {
  static SdlAudioBackend backend;
  return &backend;
}

}  // namespace vorl
