// The buffers the module keeps handed to OpenGL between calls, as spans, so
// that a function reading what OpenGL points at knows how far it may read.
#pragma once

#include <cstddef>

struct HeldSpan {
  const void* data = nullptr;
  std::size_t bytes = 0;
};

HeldSpan SelectionBufferSpan();
HeldSpan FeedbackBufferSpan();
