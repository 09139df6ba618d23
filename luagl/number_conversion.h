// Script numbers (doubles) to the narrower types of OpenGL's parameters.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// Truncation toward zero with a defined result for every double: NaN gives 0
// and values beyond the target's range saturate to its minimum or maximum
// (a plain cast would be undefined there). OpenGL then judges the value.
template <typename Int>
Int TruncateNumber(double value) {
  constexpr Int kMin = std::numeric_limits<Int>::min();
  constexpr Int kMax = std::numeric_limits<Int>::max();
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(kMin)) return kMin;
  if (value >= static_cast<double>(kMax)) return kMax;
  return static_cast<Int>(value);
}

// Rounds to float; finite values beyond the float range become the infinity
// of their sign, as IEEE rounding would give, instead of an undefined cast.
inline float FloatFromNumber(double value) {
  if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

template <typename T>
T ElementFromNumber(double value) {
  if constexpr (std::is_floating_point_v<T> && sizeof(T) == sizeof(float)) {
    return FloatFromNumber(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(value);
  } else {
    return TruncateNumber<T>(value);
  }
}

// A number given as a bit mask: its low 32 bits as two's complement, so -1
// sets every bit, as a C caller's mask would.
inline unsigned MaskFromNumber(double value) {
  return static_cast<unsigned>(static_cast<std::uint32_t>(TruncateNumber<std::int64_t>(value)));
}
