// Sound samples and the handles of playing sounds.
#pragma once

#include <cstdint>

class InputStream;

// A handle of one playing sound. Copies refer to the same sound; a handle
// stays valid after its sound has finished and then reports stopped, even
// when its mixing channel plays something else.
class SoundSource {
 public:
  SoundSource() = default;
  void Stop();
  bool IsStopped() const;

 private:
  friend class SoundSample;
  SoundSource(int channel, std::uint64_t serial) : channel_(channel), serial_(serial) {}
  int channel_ = -1;
  std::uint64_t serial_ = 0;
};

// A decoded sound (OGG, WAV or FLAC) with its volume baked in.
class SoundSample {
 public:
  // Null when the stream holds nothing that decodes. `volume` (0 to 1; values
  // outside are clamped) scales the samples once, here. With `normalize` the
  // sample is first scaled so that its loudest point is at full scale. The
  // audio device opens on the first load.
  static SoundSample* Load(InputStream& stream, bool normalize, float volume);
  ~SoundSample();
  SoundSample(const SoundSample&) = delete;
  SoundSample& operator=(const SoundSample&) = delete;

  // Starts the sample; `loop` repeats it until stopped. `exclusive` stops
  // other sounds of this sample first.
  SoundSource Play(bool loop, bool exclusive);

  // The loudest absolute sample value, with the volume baked in.
  std::int16_t GetPeakAmplitude() const;

  struct Impl;

 private:
  explicit SoundSample(Impl* impl) : impl_(impl) {}
  Impl* impl_;
};

// Halts every sound and closes the audio device if it is open. Samples still
// alive stay valid to destroy.
void ShutDownSound();
