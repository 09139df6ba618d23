// The library draws flat, blended 2D quads whatever OpenGL state the scripts
// left behind.
#pragma once

namespace vorl {

// For the scope of one drawing: no shader program, and none of the tests,
// lighting or fog that would hide or tint the library's quads. Everything is
// put back as it was at the end of the scope.
class ScopedPlainDrawing {
 public:
  ScopedPlainDrawing();
  ~ScopedPlainDrawing();
  ScopedPlainDrawing(const ScopedPlainDrawing&) = delete;
  ScopedPlainDrawing& operator=(const ScopedPlainDrawing&) = delete;

 private:
  int program_ = 0;
};

}  // namespace vorl
