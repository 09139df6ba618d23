// The parameter commands: one or two names choose the parameter, then a
// value given as a table, a number or a name picks the command's variant.
#include <epoxy/gl.h>

#include <algorithm>
#include <climits>

#include "luagl/gl_arguments.h"
#include "luagl/gl_enums.h"
#include "luagl/gl_registration.h"
#include "luagl/lua_tables.h"

namespace {

// The most values any vector variant below reads for one parameter (a color
// or a plane). Shorter tables are filled up with 0 so that OpenGL never reads
// past the array.
constexpr std::size_t kVectorValues = 4;

// The value forms a command accepts; a null form is not accepted.
struct ParameterCommand {
  const char* name;
  int names;  // leading name arguments: 1 or 2
  void (*floats)(const GLenum* e, const GLfloat* values, GLsizei count);
  void (*doubles)(const GLenum* e, const GLdouble* values, GLsizei count);
  void (*number)(const GLenum* e, GLfloat value);
  void (*integer)(const GLenum* e, GLint value);  // from a name, passed untested
  bool boolean_as_number = false;
  // The table's length is the count given to OpenGL, without filling up.
  bool exact_count = false;
};

// Passes the table at `index` to a vector variant, with the table's length.
template <typename T>
void PassTable(lua_State* L, int index, const ParameterCommand& command, const GLenum* e,
               void (*form)(const GLenum*, const T*, GLsizei)) {
  std::vector<T> values = ReadNumberList<T>(L, index);
  const auto count = static_cast<GLsizei>(std::min<std::size_t>(values.size(), INT_MAX));
  if (!command.exact_count) values.resize(std::max(values.size(), kVectorValues));
  form(e, values.data(), count);
}

int RunParameterCommand(lua_State* L, const ParameterCommand& command) {
  GLenum e[2] = {};
  for (int i = 0; i < command.names; ++i) {
    if (!IsNameArgument(L, i + 1)) return RaiseArgumentError(L, command.name);
  }
  for (int i = 0; i < command.names; ++i) e[i] = EnumFromArgument(L, i + 1);
  for (int i = 0; i < command.names; ++i) {
    if (e[i] == ENUM_ERROR) return RaiseNameError(L, command.name);
  }
  const int value = command.names + 1;
  if (IsTableArgument(L, value) && command.floats != nullptr) {
    PassTable(L, value, command, e, command.floats);
  } else if (IsTableArgument(L, value) && command.doubles != nullptr) {
    PassTable(L, value, command, e, command.doubles);
  } else if (IsNumberArgument(L, value) && command.number != nullptr) {
    command.number(e, FloatFromNumber(lua_tonumber(L, value)));
  } else if (IsExactBoolean(L, value) && command.boolean_as_number) {
    command.number(e, lua_toboolean(L, value) ? 1.0f : 0.0f);
  } else if (IsNameArgument(L, value) && command.integer != nullptr) {
    command.integer(e, static_cast<GLint>(EnumFromArgument(L, value)));
  } else {
    return RaiseArgumentError(L, command.name);
  }
  return 0;
}

constexpr ParameterCommand kParameterCommands[] = {
    {"TexParameter", 2,
     [](const GLenum* e, const GLfloat* v, GLsizei) { glTexParameterfv(e[0], e[1], v); }, nullptr,
     [](const GLenum* e, GLfloat x) { glTexParameterf(e[0], e[1], x); },
     [](const GLenum* e, GLint i) { glTexParameteri(e[0], e[1], i); }},
    {"TexEnv", 1,
     [](const GLenum* e, const GLfloat* v, GLsizei) { glTexEnvfv(GL_TEXTURE_ENV, e[0], v); },
     nullptr, [](const GLenum* e, GLfloat x) { glTexEnvf(GL_TEXTURE_ENV, e[0], x); },
     [](const GLenum* e, GLint i) { glTexEnvi(GL_TEXTURE_ENV, e[0], i); }},
    {"Fog", 1, [](const GLenum* e, const GLfloat* v, GLsizei) { glFogfv(e[0], v); }, nullptr,
     [](const GLenum* e, GLfloat x) { glFogf(e[0], x); },
     [](const GLenum* e, GLint i) { glFogi(e[0], i); }},
    // A number value passes the name test and reaches OpenGL as ENUM_ERROR.
    {"TexGen", 2, nullptr,
     [](const GLenum* e, const GLdouble* v, GLsizei) { glTexGendv(e[0], e[1], v); }, nullptr,
     [](const GLenum* e, GLint i) { glTexGeni(e[0], e[1], i); }},
    {"Material", 2, [](const GLenum* e, const GLfloat* v, GLsizei) { glMaterialfv(e[0], e[1], v); },
     nullptr, [](const GLenum* e, GLfloat x) { glMaterialf(e[0], e[1], x); }, nullptr},
    {"Light", 2, [](const GLenum* e, const GLfloat* v, GLsizei) { glLightfv(e[0], e[1], v); },
     nullptr, [](const GLenum* e, GLfloat x) { glLightf(e[0], e[1], x); }, nullptr},
    {"LightModel", 1, [](const GLenum* e, const GLfloat* v, GLsizei) { glLightModelfv(e[0], v); },
     nullptr, [](const GLenum* e, GLfloat x) { glLightModelf(e[0], x); }, nullptr},
    {"PixelStore", 1, nullptr, nullptr, [](const GLenum* e, GLfloat x) { glPixelStoref(e[0], x); },
     nullptr, true},
    {"PixelTransfer", 1, nullptr, nullptr,
     [](const GLenum* e, GLfloat x) { glPixelTransferf(e[0], x); }, nullptr, true},
    {"PixelMap", 1,
     [](const GLenum* e, const GLfloat* v, GLsizei count) { glPixelMapfv(e[0], count, v); },
     nullptr, nullptr, nullptr, false, true},
    {"ClipPlane", 1, nullptr,
     [](const GLenum* e, const GLdouble* v, GLsizei) { glClipPlane(e[0], v); }, nullptr, nullptr},
};
static_assert(std::size(kParameterCommands) == 11);

}  // namespace

GlFunctionList ParameterFunctions() {
  return FunctionsOfRows<kParameterCommands, RunParameterCommand>();
}
