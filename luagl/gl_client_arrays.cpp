// The client arrays: the six buffers that the pointer functions hand to
// OpenGL and keep until they are replaced, drawing by indices into them, and
// reading back what OpenGL points at. Before OpenGL reads an array for the
// scripts, the module makes sure the array is one of its own and long enough.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "luagl/client_data_sizes.h"
#include "luagl/gl_data_functions.h"
#include "luagl/gl_enums.h"
#include "luagl/gl_held_buffers.h"
#include "luagl/result_tables.h"

namespace {

// How a pointer function reads its table.
enum class ArrayInput {
  kSizedList,   // a flat list with the values per element as argument 2, or a grid
  kGridOrList,  // a grid, or a flat list when it is none
  kList,        // a flat list
  kFlags,       // a flat list of truth values, one byte each
};

struct ClientArray {
  const char* function;
  GLenum array;  // the client state that enables it
  GLenum pointer;
  // Values per element: read from OpenGL, or fixed when the state is 0.
  GLenum size_state;
  GLint fixed_size;
  // The component type; 0 for the one-byte edge flags.
  GLenum type_state;
  GLenum stride_state;
  ArrayInput input;
  void (*hand_over)(GLint size, const void* data);
};

constexpr ClientArray kClientArrays[] = {
    {"VertexPointer", GL_VERTEX_ARRAY, GL_VERTEX_ARRAY_POINTER, GL_VERTEX_ARRAY_SIZE, 0,
     GL_VERTEX_ARRAY_TYPE, GL_VERTEX_ARRAY_STRIDE, ArrayInput::kSizedList,
     [](GLint size, const void* data) { glVertexPointer(size, GL_DOUBLE, 0, data); }},
    {"ColorPointer", GL_COLOR_ARRAY, GL_COLOR_ARRAY_POINTER, GL_COLOR_ARRAY_SIZE, 0,
     GL_COLOR_ARRAY_TYPE, GL_COLOR_ARRAY_STRIDE, ArrayInput::kSizedList,
     [](GLint size, const void* data) { glColorPointer(size, GL_DOUBLE, 0, data); }},
    {"TexCoordPointer", GL_TEXTURE_COORD_ARRAY, GL_TEXTURE_COORD_ARRAY_POINTER,
     GL_TEXTURE_COORD_ARRAY_SIZE, 0, GL_TEXTURE_COORD_ARRAY_TYPE, GL_TEXTURE_COORD_ARRAY_STRIDE,
     ArrayInput::kSizedList,
     [](GLint size, const void* data) { glTexCoordPointer(size, GL_DOUBLE, 0, data); }},
    {"NormalPointer", GL_NORMAL_ARRAY, GL_NORMAL_ARRAY_POINTER, 0, 3, GL_NORMAL_ARRAY_TYPE,
     GL_NORMAL_ARRAY_STRIDE, ArrayInput::kGridOrList,
     [](GLint, const void* data) { glNormalPointer(GL_DOUBLE, 0, data); }},
    {"IndexPointer", GL_INDEX_ARRAY, GL_INDEX_ARRAY_POINTER, 0, 1, GL_INDEX_ARRAY_TYPE,
     GL_INDEX_ARRAY_STRIDE, ArrayInput::kList,
     [](GLint, const void* data) { glIndexPointer(GL_DOUBLE, 0, data); }},
    {"EdgeFlagPointer", GL_EDGE_FLAG_ARRAY, GL_EDGE_FLAG_ARRAY_POINTER, 0, 1, 0,
     GL_EDGE_FLAG_ARRAY_STRIDE, ArrayInput::kFlags,
     [](GLint, const void* data) { glEdgeFlagPointer(0, data); }},
};
constexpr std::size_t kClientArrayCount = std::size(kClientArrays);
static_assert(kClientArrayCount == 6);

// Arrays OpenGL would also read when enabled, which the module never fills;
// a name combined from several constants can still enable them.
constexpr GLenum kForeignArrays[] = {GL_SECONDARY_COLOR_ARRAY, GL_FOG_COORD_ARRAY};
static_assert(std::size(kForeignArrays) == 2);

struct TypeBytes {
  GLenum type;
  std::size_t bytes;
};

constexpr TypeBytes kTypeBytes[] = {
    {GL_BYTE, 1},           {GL_UNSIGNED_BYTE, 1}, {GL_SHORT, 2},
    {GL_UNSIGNED_SHORT, 2}, {GL_INT, 4},           {GL_UNSIGNED_INT, 4},
    {GL_FLOAT, 4},          {GL_HALF_FLOAT, 2},    {GL_DOUBLE, 8},
};
static_assert(std::size(kTypeBytes) == 9);
// For a type not listed: no component is larger.
constexpr std::size_t kMostTypeBytes = 8;

std::size_t BytesOfType(GLint type) {
  for (const TypeBytes& row : kTypeBytes) {
    if (static_cast<GLint>(row.type) == type) return row.bytes;
  }
  return kMostTypeBytes;
}

// One client array as the module holds it: the edge flags as bytes, the
// others as doubles.
struct HeldArray {
  std::vector<double> numbers;
  std::vector<GLboolean> flags;

  HeldSpan Span() const {
    if (!flags.empty()) return {flags.data(), flags.size()};
    return {numbers.data(), numbers.size() * sizeof(double)};
  }
};

HeldArray held_arrays[kClientArrayCount];

const void* OpenGlPointer(GLenum pname) {
  void* pointer = nullptr;
  glGetPointerv(pname, &pointer);
  return pointer;
}

// Fills `incoming` from the table at argument 1 as the array's input says;
// returns the values per element. A negative result (a table of the wrong
// shape, or a negative size) raises the argument error.
GLint ReadArrayTable(lua_State* L, const ClientArray& row, HeldArray* incoming) {
  switch (row.input) {
    case ArrayInput::kSizedList:
      if (IsNumberArgument(L, 2)) {
        incoming->numbers = ReadNumberList<double>(L, 1);
        return TruncateNumber<GLint>(lua_tonumber(L, 2));
      } else {
        NumberGrid<double> grid;
        if (!ReadNumberGrid(L, 1, &grid)) return -1;
        incoming->numbers = std::move(grid.values);
        return static_cast<GLint>(std::min<std::size_t>(grid.cols, INT32_MAX));
      }
    case ArrayInput::kGridOrList: {
      NumberGrid<double> grid;
      incoming->numbers =
          ReadNumberGrid(L, 1, &grid) ? std::move(grid.values) : ReadNumberList<double>(L, 1);
      return row.fixed_size;
    }
    case ArrayInput::kList:
      incoming->numbers = ReadNumberList<double>(L, 1);
      return row.fixed_size;
    case ArrayInput::kFlags:
      incoming->flags = ReadNumberList<GLboolean, TruthElement<GLboolean>>(L, 1);
      return row.fixed_size;
  }
  return -1;
}

template <std::size_t index>
int RunPointerFunction(lua_State* L) {
  const ClientArray& row = kClientArrays[index];
  if (!IsTableArgument(L, 1)) return RaiseArgumentError(L, row.function);
  HeldArray incoming;
  const GLint size = ReadArrayTable(L, row, &incoming);
  if (size < 0) return RaiseArgumentError(L, row.function);
  // An empty array still gets an address of its own, so that OpenGL pointing
  // at it can be told from OpenGL answering nothing.
  if (incoming.numbers.empty() && incoming.flags.empty()) incoming.numbers.reserve(1);
  const HeldSpan span = incoming.Span();
  row.hand_over(size, span.data);
  // OpenGL keeps its previous array when it refuses the new one, so the
  // previous buffer is released only once OpenGL points at the new one.
  if (OpenGlPointer(row.pointer) == span.data) {
    std::swap(held_arrays[index], incoming);
    ForgetBeginLimit();
  }
  return 0;
}

int DrawElements(lua_State* L) {
  if (!IsNameArgument(L, 1) || !IsTableArgument(L, 2)) {
    return RaiseArgumentError(L, "DrawElements");
  }
  const std::vector<GLint> indices = ReadNumberList<GLint>(L, 2);
  const GLenum mode = EnumFromArgument(L, 1);
  if (mode == ENUM_ERROR) return RaiseNameError(L, "DrawElements");
  const std::size_t elements = EnabledClientArrayElements();
  for (const GLint index : indices) {
    if (static_cast<GLuint>(index) >= elements) return RaiseArgumentError(L, "DrawElements");
  }
  glDrawElements(mode, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
  return 0;
}

// The span of the module's buffer at `pointer`; empty when the memory is
// not the module's.
HeldSpan HeldSpanAt(const void* pointer) {
  for (const HeldArray& held : held_arrays) {
    if (held.Span().data == pointer) return held.Span();
  }
  for (const HeldSpan span : {SelectionBufferSpan(), FeedbackBufferSpan()}) {
    if (span.data == pointer) return span;
  }
  return {};
}

template <typename T>
void PushHeldValues(lua_State* L, const void* data, std::size_t count) {
  std::vector<T> values(count);
  // An empty vector may have no storage to copy into.
  if (count != 0) std::memcpy(values.data(), data, count * sizeof(T));
  PushNumberTable(L, values.data(), count);
}

int GetPointer(lua_State* L) {
  if (!IsNameArgument(L, 1) || !IsNumberArgument(L, 2)) {
    return RaiseArgumentError(L, "GetPointer");
  }
  const GLenum pname = EnumFromArgument(L, 1);
  if (pname == ENUM_ERROR) return RaiseNameError(L, "GetPointer");
  const double count = lua_tonumber(L, 2);
  if (!(count >= 0)) return RaiseArgumentError(L, "GetPointer");
  const void* pointer = OpenGlPointer(pname);
  if (pointer == nullptr) return 0;
  const bool bytes = pname == GL_EDGE_FLAG_ARRAY_POINTER;
  const std::size_t held = HeldSpanAt(pointer).bytes / (bytes ? 1 : sizeof(double));
  if (count > static_cast<double>(held)) return RaiseArgumentError(L, "GetPointer");
  if (bytes) {
    PushHeldValues<unsigned char>(L, pointer, static_cast<std::size_t>(count));
  } else {
    PushHeldValues<double>(L, pointer, static_cast<std::size_t>(count));
  }
  return 1;
}

constexpr DataFunction kClientArrayFunctions[] = {
    {"VertexPointer", RunPointerFunction<0>},
    {"ColorPointer", RunPointerFunction<1>},
    {"TexCoordPointer", RunPointerFunction<2>},
    {"NormalPointer", RunPointerFunction<3>},
    {"IndexPointer", RunPointerFunction<4>},
    {"EdgeFlagPointer", RunPointerFunction<5>},
    {"DrawElements", DrawElements},
    {"GetPointer", GetPointer},
};
static_assert(std::size(kClientArrayFunctions) == 8);

}  // namespace

std::size_t EnabledClientArrayElements() {
  // Between glBegin and glEnd OpenGL answers no query and the probe stays as
  // set; nothing can be known of the arrays then.
  GLint probe = -1;
  glGetIntegerv(GL_MATRIX_MODE, &probe);
  if (probe == -1) return 0;
  for (const GLenum array : kForeignArrays) {
    if (glIsEnabled(array)) return 0;
  }
  std::size_t elements = SIZE_MAX;
  for (std::size_t i = 0; i < kClientArrayCount; ++i) {
    const ClientArray& row = kClientArrays[i];
    if (!glIsEnabled(row.array)) continue;
    const HeldSpan span = held_arrays[i].Span();
    const void* pointer = OpenGlPointer(row.pointer);
    // An array left by a popped client-attribute stack, or set by other
    // code, has no size the module knows.
    if (pointer == nullptr || pointer != span.data) return 0;
    GLint size = row.fixed_size;
    if (row.size_state != 0) glGetIntegerv(row.size_state, &size);
    if (size == GL_BGRA) size = 4;
    GLint type = GL_UNSIGNED_BYTE;
    if (row.type_state != 0) glGetIntegerv(row.type_state, &type);
    GLint stride = 0;
    glGetIntegerv(row.stride_state, &stride);
    const std::size_t element_bytes =
        static_cast<std::size_t>(std::max(size, 1)) * BytesOfType(type);
    elements =
        std::min(elements, ClientArrayElements(span.bytes, element_bytes,
                                               static_cast<std::size_t>(std::max(stride, 0))));
  }
  return elements;
}

namespace {
bool inside_begin = false;
std::size_t limit_at_begin = 0;
}  // namespace

void NoteBegin() {
  if (inside_begin) return;  // a second gl.Begin: OpenGL answers nothing now
  limit_at_begin = EnabledClientArrayElements();
  inside_begin = true;
}

void NoteEnd() { inside_begin = false; }

void ForgetBeginLimit() { inside_begin = false; }

std::size_t ArrayElementLimit() {
  return inside_begin ? limit_at_begin : EnabledClientArrayElements();
}

GlFunctionList ClientArrayFunctions() {
  return FunctionsOfRows<kClientArrayFunctions, RunDataFunction>();
}
