// The host's random generator: the sequence of Boost 1.38's
// lagged_fibonacci9689, so that a seed draws what it drew in the original game.
#pragma once

#include <array>
#include <cstdint>

class RandomGenerator {
 public:
  static constexpr int kLongLag = 9689;
  static constexpr int kShortLag = 5502;
  static constexpr std::uint32_t kDefaultSeed = 331;

  // Seeds with `seed`, or with Boost's default seed when `seed` is rejected.
  explicit RandomGenerator(std::uint32_t seed = kDefaultSeed);

  // Replaces the whole state through Boost's integer seeding. Seeds that are
  // multiples of 2147483647 as signed 32-bit values can't start it: they
  // return false and leave the state as it was.
  bool Seed(std::uint32_t seed);

  // The next value in [0, 1).
  double Draw();

 private:
  void Refill();

  std::array<double, kLongLag> values_;
  int position_ = kLongLag;
};

// The process-wide generator behind math.random, seeded with the start time
// during static initialisation and never reseeded by the host.
RandomGenerator& ProcessRandomGenerator();
