// Sound samples with their volume baked into the PCM data, and handles of the
// sounds playing on the mixer's channels.
#include "vorl/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "vorl/audio_backend.h"
#include "vorl/input_stream.h"
#include "vorl/log.h"

static const char kLogModule[] = "vorl";

namespace {

constexpr int kInitialChannels = 32;
constexpr float kFullScale = 32767.0f;

// What each mixer channel last started. Every start takes a new serial, so a
// handle of an earlier sound on the channel no longer matches.
struct ChannelState {
  std::uint64_t serial = 0;
  const SoundSample::Impl* sample = nullptr;
};
// Indexed by mixer channel number and grown by Play as needed. Serials come from last_serial,
// which only increases, so a serial is never reused.
std::vector<ChannelState> channels;
std::uint64_t last_serial = 0;

int PeakOf(const std::int16_t* samples, std::size_t count) {
  int peak = 0;
  // The value is widened to int before abs, so -32768 gives 32768 instead of overflowing.
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}

void HaltChannelsOf(const SoundSample::Impl* sample) {
  for (std::size_t i = 0; i < channels.size(); ++i) {
    if (channels[i].sample != sample) continue;
    vorl::audio_backend()->Halt(static_cast<int>(i));
    // Clearing the sample prevents a later exclusive play or a destroy from halting that channel
    // again. The serial is kept, so handles fall back on IsPlaying.
    channels[i].sample = nullptr;
  }
}

}  // namespace

struct SoundSample::Impl {
  vorl::AudioChunk* chunk;
};

void SoundSource::Stop() {
  if (!IsStopped()) vorl::audio_backend()->Halt(channel_);
}

bool SoundSource::IsStopped() const {
  // A default handle (channel -1) and any handle after ShutDownSound has emptied the table report
  // stopped.
  if (channel_ < 0 || static_cast<std::size_t>(channel_) >= channels.size()) return true;
  // A different serial means the channel has since started another sound, even if that sound is
  // still playing.
  return channels[channel_].serial != serial_ || !vorl::audio_backend()->IsPlaying(channel_);
}

SoundSample* SoundSample::Load(InputStream& stream, bool normalize, float volume) {
  std::vector<std::uint8_t> bytes = stream.ReadAll();
  vorl::AudioBackend* backend = vorl::audio_backend();
  vorl::AudioChunk* chunk = backend->Decode(bytes.data(), bytes.size());
  if (!chunk) return nullptr;

  std::size_t count = 0;
  std::int16_t* samples = backend->Samples(chunk, &count);
  // A NaN volume gives silence; any other value is clamped to 0..1.
  float scale = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (normalize) {
    int peak = PeakOf(samples, count);
    // Example: with volume 1 and a peak of 8192, the scale is 32767 / 8192, about 4.0, so the peak
    // becomes 32767. A silent sample (peak 0) keeps the plain volume scale.
    if (peak > 0) scale *= kFullScale / static_cast<float>(peak);
  }
  // The samples are scaled in place through the pointer Samples returns; the pass is skipped when
  // the scale is exactly 1.
  if (scale != 1.0f) {
    for (std::size_t i = 0; i < count; ++i) {
      float scaled = std::round(static_cast<float>(samples[i]) * scale);
      // Values are clamped before the cast, so a rounded value outside the int16 range saturates.
      samples[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, kFullScale));
    }
  }
  return new SoundSample(new Impl{chunk});
}

SoundSample::~SoundSample() {
  // The channels playing this chunk are halted before the chunk is freed.
  HaltChannelsOf(impl_);
  vorl::audio_backend()->Free(impl_->chunk);
  delete impl_;
}

SoundSource SoundSample::Play(bool loop, bool exclusive) {
  vorl::AudioBackend* backend = vorl::audio_backend();
  if (!backend->EnsureOpen()) return SoundSource();
  if (exclusive) HaltChannelsOf(impl_);
  backend->SetChannelCount(kInitialChannels);
  int channel = backend->PlayOnFreeChannel(impl_->chunk, loop);
  if (channel < 0) {
    // Every channel is busy: add more rather than cut a playing sound off.
    backend->SetChannelCount(backend->GetChannelCount() * 2);
    channel = backend->PlayOnFreeChannel(impl_->chunk, loop);
  }
  if (channel < 0) {
    LOGF("cannot play a sound: no mixer channel\n");
    return SoundSource();
  }
  if (channels.size() <= static_cast<std::size_t>(channel)) channels.resize(channel + 1);
  ChannelState& state = channels[channel];
  state.sample = impl_;
  // The fresh serial makes every older handle of this channel report stopped.
  state.serial = ++last_serial;
  return SoundSource(channel, state.serial);
}

std::int16_t SoundSample::GetPeakAmplitude() const {
  std::size_t count = 0;
  const std::int16_t* samples = vorl::audio_backend()->Samples(impl_->chunk, &count);
  // PeakOf can return 32768 for a sample of -32768, which does not fit in int16, so the result is
  // capped at 32767.
  return static_cast<std::int16_t>(std::min(PeakOf(samples, count), 32767));
}

void ShutDownSound() {
  vorl::audio_backend()->Close();
  // Emptying the table makes every existing handle report stopped.
  channels.clear();
}
