#include "core/random_generator.h"

#include <ctime>

namespace {

// minstd_rand0, which Boost's integer seeding runs to fill the state.
constexpr std::int64_t kMinstdMultiplier = 16807;
constexpr std::int64_t kMinstdModulus = 2147483647;
// uniform_01 over minstd_rand0's range 1..2147483646 multiplies by this
// precomputed reciprocal; the product differs from a division in the last bit.
constexpr double kUniformFactor = 1.0 / 2147483646.0;

RandomGenerator process_generator(static_cast<std::uint32_t>(std::time(nullptr)));

}  // namespace

RandomGenerator::RandomGenerator(std::uint32_t seed) {
  if (!Seed(seed)) Seed(kDefaultSeed);
}

// Boost 1.38 hands the uint32 seed to minstd_rand0's int32 constructor, so
// 4294967295 arrives as -1, and starts it at seed % 2147483647 with C++'s
// truncating remainder, which is negative for negative seeds. Its Schrage
// multiplication then computes 16807 * x modulo 2147483647 and adds the
// modulus while the result is not positive, so every output equals the one
// from the positive residue (the remainder plus the modulus). We keep that
// residue, in 1..2147483646. A remainder of 0 has no such residue: Boost
// asserts on seed 0 and, without the assertion, its multiplication yields
// 2147483647 forever, which uniform_01 rejects endlessly.
bool RandomGenerator::Seed(std::uint32_t seed) {
  std::int64_t state = static_cast<std::int32_t>(seed) % kMinstdModulus;
  if (state == 0) return false;
  if (state < 0) state += kMinstdModulus;
  for (double& value : values_) {
    do {
      state = state * kMinstdMultiplier % kMinstdModulus;
      value = static_cast<double>(state - 1) * kUniformFactor;
    } while (value >= 1.0);
  }
  // The first draw regenerates the whole state.
  position_ = kLongLag;
  return true;
}

double RandomGenerator::Draw() {
  if (position_ >= kLongLag) Refill();
  return values_[position_++];
}

void RandomGenerator::Refill() {
  constexpr int kLagGap = kLongLag - kShortLag;
  for (int j = 0; j < kShortLag; ++j) {
    double sum = values_[j] + values_[j + kLagGap];
    if (sum >= 1.0) sum -= 1.0;
    values_[j] = sum;
  }
  for (int j = kShortLag; j < kLongLag; ++j) {
    double sum = values_[j] + values_[j - kShortLag];
    if (sum >= 1.0) sum -= 1.0;
    values_[j] = sum;
  }
  position_ = 0;
}

RandomGenerator& ProcessRandomGenerator() { return process_generator; }
