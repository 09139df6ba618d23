// Sounds by name: a cache of samples keyed by name and quantised volume, and
// the sources of fire-and-forget sounds.
#pragma once

#include <string>

#include "vorl/sound.h"

SoundSource StartSound(const std::string& sname, float vol, bool loop);
SoundSample* LoadSample(const std::string& sname, float vol);
void PlaySound_Core(const std::string& name, float volume);
SoundSource ControlSound_Core(const std::string& name, float volume, bool loop);
// Stops the kept sources and frees every sample (at shutdown).
void StopAllSounds();

// For tests: how many samples are cached and how many sources are kept.
std::size_t CachedSampleCount();
std::size_t PlayingSourceCount();
