// The mixer under SoundSample: decodes sounds into the device's sample format
// and plays them on numbered channels. The library's sound code talks only to
// this interface; its one implementation lives in vorl/sdl/.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorl {

// A decoded sound in the device format: interleaved signed 16-bit stereo
// samples at 44100 Hz.
struct AudioChunk;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Opens the audio device when it isn't open yet; false when there is none.
  virtual bool EnsureOpen() = 0;
  // Halts every channel and closes the device; chunks must be freed first.
  virtual void Close() = 0;

  // Null when the bytes hold nothing that decodes (WAV, OGG or FLAC).
  virtual AudioChunk* Decode(const std::uint8_t* data, std::size_t size) = 0;
  virtual void Free(AudioChunk* chunk) = 0;
  // The chunk's samples, writable so that a volume can be baked in.
  virtual std::int16_t* Samples(AudioChunk* chunk, std::size_t* count) = 0;

  virtual int GetChannelCount() const = 0;
  // Only ever grows the number of channels; playing channels keep playing.
  virtual void SetChannelCount(int count) = 0;
  // Starts `chunk` on a channel that isn't playing; -1 when all are busy.
  virtual int PlayOnFreeChannel(AudioChunk* chunk, bool loop) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  virtual void Halt(int channel) = 0;
};

AudioBackend* audio_backend();

}  // namespace vorl
