// The audio backend on SDL2_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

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
