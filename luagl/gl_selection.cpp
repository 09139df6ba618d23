// Selection and feedback: the buffers OpenGL writes into later, in selection
// or feedback mode, so the module keeps each until the next call replaces it.
#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "luagl/client_data_sizes.h"
#include "luagl/gl_data_functions.h"
#include "luagl/gl_enums.h"
#include "luagl/gl_held_buffers.h"
#include "luagl/result_tables.h"

namespace {

std::vector<GLuint> selection_buffer;
std::vector<GLfloat> feedback_buffer;

// The count of T elements that argument `index` asks for, or -1 when it is
// negative or absurd.
template <typename T>
long BufferSize(lua_State* L, int index) {
  const double size = lua_tonumber(L, index);
  if (!(size >= 0) || size > static_cast<double>(kMaxClientBytes / sizeof(T))) return -1;
  return static_cast<long>(size);
}

// Makes `incoming` the held buffer when OpenGL points at it; OpenGL keeps
// its previous buffer when it refuses the new one (for example while in
// selection mode), and so does the module.
template <typename T>
void KeepWhenHeld(GLenum pointer_state, std::vector<T>* incoming, std::vector<T>* held) {
  void* pointer = nullptr;
  glGetPointerv(pointer_state, &pointer);
  if (pointer != nullptr && pointer == incoming->data()) std::swap(*incoming, *held);
}

// The new buffer starts with what OpenGL wrote into the previous one, so the
// table returned holds the hit records of the last selection.
int SelectBuffer(lua_State* L) {
  if (!IsNumberArgument(L, 1)) return RaiseArgumentError(L, "SelectBuffer");
  const long size = BufferSize<GLuint>(L, 1);
  if (size < 0) return RaiseArgumentError(L, "SelectBuffer");
  std::vector<GLuint> incoming(static_cast<std::size_t>(size));
  incoming.reserve(1);  // an address of its own, also when empty
  std::copy_n(selection_buffer.begin(), std::min(selection_buffer.size(), incoming.size()),
              incoming.begin());
  glSelectBuffer(static_cast<GLsizei>(size), incoming.data());
  KeepWhenHeld(GL_SELECTION_BUFFER_POINTER, &incoming, &selection_buffer);
  PushNumberTable(L, selection_buffer.data(), selection_buffer.size());
  return 1;
}

int FeedbackBuffer(lua_State* L) {
  if (!IsNumberArgument(L, 1) || !IsNameArgument(L, 2)) {
    return RaiseArgumentError(L, "FeedbackBuffer");
  }
  const long size = BufferSize<GLfloat>(L, 1);
  if (size < 0) return RaiseArgumentError(L, "FeedbackBuffer");
  std::vector<GLfloat> incoming(static_cast<std::size_t>(size));
  incoming.reserve(1);  // an address of its own, also when empty
  const GLenum type = EnumFromArgument(L, 2);
  if (type == ENUM_ERROR) return RaiseNameError(L, "FeedbackBuffer");
  glFeedbackBuffer(static_cast<GLsizei>(size), type, incoming.data());
  KeepWhenHeld(GL_FEEDBACK_BUFFER_POINTER, &incoming, &feedback_buffer);
  return 0;
}

constexpr DataFunction kSelectionFunctions[] = {
    {"FeedbackBuffer", FeedbackBuffer},
    {"SelectBuffer", SelectBuffer},
};
static_assert(std::size(kSelectionFunctions) == 2);

}  // namespace

HeldSpan SelectionBufferSpan() {
  return {selection_buffer.data(), selection_buffer.size() * sizeof(GLuint)};
}

HeldSpan FeedbackBufferSpan() {
  return {feedback_buffer.data(), feedback_buffer.size() * sizeof(GLfloat)};
}

GlFunctionList SelectionFunctions() {
  return FunctionsOfRows<kSelectionFunctions, RunDataFunction>();
}
