// Texture sides: OpenGL 1.1 takes only powers of two.
#pragma once

namespace vorl {

// The smallest power of two not below n (1 for n <= 1).
inline int NextPowerOfTwo(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

}  // namespace vorl
