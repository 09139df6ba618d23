/*
 * Plays named sounds from data/, caching one loaded sample per name and quantised volume. On each
 * call, StartSound drops finished fire-and-forget sources, then fetches or loads the sample and
 * starts it. PlaySound_Core keeps the source so that StopAllSounds can stop it, while
 * ControlSound_Core hands the source to the script.
 */
#include "core/sound_playback.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "diag/debug.h"
#include "vorl/input_stream.h"

static const char kLogModule[] = "core";

namespace {
struct SoundKey {
  std::string sname;
  float vol;
  bool operator<(const SoundKey& o) const {
    return sname != o.sname ? sname < o.sname : vol < o.vol;
  }
};

std::map<SoundKey, SoundSample*> sounds;
std::vector<SoundSource> playing_sources;

constexpr const char* kExtensions[] = {".ogg", ".wav", ".flac"};
}  // namespace

SoundSample* LoadSample(const std::string& sname, float vol) {
  // The extensions are tried in the order .ogg, .wav, .flac; if none loads, the check fails.
  for (const char* extension : kExtensions) {
    InputStream stream("data/" + sname + extension);
    if (SoundSample* sample = SoundSample::Load(stream, false, vol)) return sample;
  }
  CHECK_MSG(0, "%s", sname.c_str());
  return nullptr;
}

SoundSource StartSound(const std::string& sname, float vol, bool loop) {
  // A NaN would break the cache's ordering of keys.
  if (std::isnan(vol)) vol = 0;
  // Rounds up to a multiple of 1/16, so 0.26 and 0.3 both become 0.3125 and share one sample.
  vol = std::ceil(vol * 16.0f) / 16.0f;
  playing_sources.erase(std::remove_if(playing_sources.begin(), playing_sources.end(),
                                       [](SoundSource& source) {
                                         if (!source.IsStopped()) return false;
                                         source.Stop();
                                         return true;
                                       }),
                        playing_sources.end());
  // A missing key is inserted as null and then filled through the reference.
  SoundSample*& sample = sounds[SoundKey{sname, vol}];
  if (!sample) sample = LoadSample(sname, vol);
  return sample->Play(loop, false);
}

void PlaySound_Core(const std::string& name, float volume) {
  playing_sources.push_back(StartSound(name, volume, false));
}

SoundSource ControlSound_Core(const std::string& name, float volume, bool loop) {
  return StartSound(name, volume, loop);
}

void StopAllSounds() {
  for (SoundSource& source : playing_sources) source.Stop();
  playing_sources.clear();
  for (auto& entry : sounds) delete entry.second;
  sounds.clear();
}

std::size_t CachedSampleCount() { return sounds.size(); }
std::size_t PlayingSourceCount() { return playing_sources.size(); }
