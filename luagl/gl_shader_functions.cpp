// The shader functions as families of rows: functions that differ only in the
// OpenGL command and the count of their arguments share one routine.
#include "luagl/gl_shader_functions.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>

#include "luagl/gl_arguments.h"
#include "luagl/gl_enums.h"
#include "luagl/gl_version.h"
#include "luagl/number_conversion.h"

namespace {

// Object names and attribute indices. A negative number stays an invalid name
// that OpenGL rejects, instead of saturating to 0, which would mean "no
// program" to UseProgram and the vertex position to VertexAttribF.
GLuint NameOrIndex(double v) { return static_cast<GLuint>(TruncateNumber<GLint>(v)); }
GLint Location(double v) { return TruncateNumber<GLint>(v); }

// The version test comes before the argument tests: without OpenGL 2.0 every
// call fails the same way, whatever its arguments.
template <typename Row, int (*run)(lua_State*, const Row&)>
int WithOpenGl2(lua_State* L, const Row& row) {
  if (!HasOpenGl2()) {
    lua_pushfstring(L, "gl.%s: OpenGL 2.0 is not available", row.name);
    return lua_error(L);
  }
  return run(L, row);
}

template <const auto& rows, auto run>
GlFunctionList Family() {
  using Row = std::remove_cv_t<std::remove_reference_t<decltype(rows[0])>>;
  return FunctionsOfRows<rows, WithOpenGl2<Row, run>>();
}

// Commands on object names, without results.
constexpr int kMaxObjects = 2;

struct ObjectCommand {
  const char* name;
  int count;
  void (*call)(const GLuint* objects);
};

int RunObjectCommand(lua_State* L, const ObjectCommand& command) {
  GLuint objects[kMaxObjects];
  for (int i = 0; i < command.count; ++i) {
    if (!IsNumberArgument(L, i + 1)) return RaiseArgumentError(L, command.name);
    objects[i] = NameOrIndex(lua_tonumber(L, i + 1));
  }
  command.call(objects);
  return 0;
}

constexpr ObjectCommand kObjectCommands[] = {
    {"CompileShader", 1, [](const GLuint* o) { glCompileShader(o[0]); }},
    {"AttachShader", 2, [](const GLuint* o) { glAttachShader(o[0], o[1]); }},
    {"LinkProgram", 1, [](const GLuint* o) { glLinkProgram(o[0]); }},
    {"UseProgram", 1, [](const GLuint* o) { glUseProgram(o[0]); }},
};
static_assert(std::size(kObjectCommands) == 4);

// An object name and a text. The text goes with its byte length, so it may
// hold zero bytes and needs no terminator.
struct TextCommand {
  const char* name;
  int (*call)(lua_State* L, GLuint object, const char* text, std::size_t length);
};

int RunTextCommand(lua_State* L, const TextCommand& command) {
  if (!IsNumberArgument(L, 1) || !IsNameArgument(L, 2)) {
    return RaiseArgumentError(L, command.name);
  }
  std::size_t length = 0;
  const char* text = lua_tolstring(L, 2, &length);
  return command.call(L, NameOrIndex(lua_tonumber(L, 1)), text, length);
}

constexpr TextCommand kTextCommands[] = {
    {"ShaderSource",
     [](lua_State*, GLuint shader, const char* source, std::size_t length) {
       // LuaJIT strings stay below 2 GiB, so the length fits.
       const GLint size = static_cast<GLint>(length);
       glShaderSource(shader, 1, &source, &size);
       return 0;
     }},
    {"GetUniformLocation",
     [](lua_State* L, GLuint program, const char* uniform, std::size_t) {
       lua_pushnumber(L, glGetUniformLocation(program, uniform));
       return 1;
     }},
    {"GetAttribLocation",
     [](lua_State* L, GLuint program, const char* attribute, std::size_t) {
       lua_pushnumber(L, glGetAttribLocation(program, attribute));
       return 1;
     }},
};
static_assert(std::size(kTextCommands) == 3);

// An integer state of a shader or program, returned as its constant name.
using ObjectStateQuery = void (*)(GLuint object, GLenum pname, GLint* values);

struct ObjectQuery {
  const char* name;
  ObjectStateQuery get;
};

int RunObjectQuery(lua_State* L, const ObjectQuery& query) {
  if (!IsNumberArgument(L, 1) || !IsNameArgument(L, 2)) return RaiseArgumentError(L, query.name);
  const GlEnum pname = EnumFromArgument(L, 2);
  if (pname == ENUM_ERROR) return RaiseNameError(L, query.name);
  // Room for the queries of later versions that write several values; a
  // query that OpenGL rejects leaves 0.
  GLint values[4] = {};
  query.get(NameOrIndex(lua_tonumber(L, 1)), pname, values);
  lua_pushstring(L, NameFromEnum(static_cast<GlEnum>(values[0])));
  return 1;
}

constexpr ObjectQuery kObjectQueries[] = {
    {"GetShader", [](GLuint o, GLenum p, GLint* v) { glGetShaderiv(o, p, v); }},
    {"GetProgram", [](GLuint o, GLenum p, GLint* v) { glGetProgramiv(o, p, v); }},
};
static_assert(std::size(kObjectQueries) == 2);

// The info log of a shader or program.
struct InfoLog {
  const char* name;
  ObjectStateQuery get;
  void (*fetch)(GLuint object, GLsizei size, GLchar* log);
};

int RunInfoLog(lua_State* L, const InfoLog& log) {
  if (!IsNumberArgument(L, 1)) return RaiseArgumentError(L, log.name);
  const GLuint object = NameOrIndex(lua_tonumber(L, 1));
  GLint length = 0;
  log.get(object, GL_INFO_LOG_LENGTH, &length);
  if (length <= 0) {
    lua_pushliteral(L, "");
    return 1;
  }
  // The length counts the terminating zero byte, which the text leaves out.
  std::string text(static_cast<std::size_t>(length), '\0');
  log.fetch(object, length, text.data());
  lua_pushlstring(L, text.data(), text.size() - 1);
  return 1;
}

constexpr InfoLog kInfoLogs[] = {
    {"GetShaderInfoLog", [](GLuint o, GLenum p, GLint* v) { glGetShaderiv(o, p, v); },
     [](GLuint o, GLsizei size, GLchar* log) { glGetShaderInfoLog(o, size, nullptr, log); }},
    {"GetProgramInfoLog", [](GLuint o, GLenum p, GLint* v) { glGetProgramiv(o, p, v); },
     [](GLuint o, GLsizei size, GLchar* log) { glGetProgramInfoLog(o, size, nullptr, log); }},
};
static_assert(std::size(kInfoLogs) == 2);

// A location or attribute index, then one or more numbers: one scalar or
// vector of up to four components, by the count of the numbers.
constexpr int kMaxComponents = 4;

template <typename T>
struct ValueSetter {
  const char* name;
  // set[k - 1] sets k components at the location or index `at`.
  void (*set[kMaxComponents])(double at, const T* values);
};

template <typename T>
int RunValueSetter(lua_State* L, const ValueSetter<T>& setter) {
  const int count = lua_gettop(L);
  if (count < 2 || !IsNumberArgument(L, 1)) return RaiseArgumentError(L, setter.name);
  // Every value is tested; those beyond the fourth are not used.
  T values[kMaxComponents] = {};
  for (int i = 2; i <= count; ++i) {
    if (!IsNumberArgument(L, i)) return RaiseArgumentError(L, setter.name);
    if (i - 2 < kMaxComponents) values[i - 2] = ElementFromNumber<T>(lua_tonumber(L, i));
  }
  setter.set[std::min(count - 1, kMaxComponents) - 1](lua_tonumber(L, 1), values);
  return 0;
}

constexpr ValueSetter<GLint> kIntSetters[] = {
    {"UniformI",
     {[](double at, const GLint* v) { glUniform1iv(Location(at), 1, v); },
      [](double at, const GLint* v) { glUniform2iv(Location(at), 1, v); },
      [](double at, const GLint* v) { glUniform3iv(Location(at), 1, v); },
      [](double at, const GLint* v) { glUniform4iv(Location(at), 1, v); }}},
};
static_assert(std::size(kIntSetters) == 1);

constexpr ValueSetter<GLfloat> kFloatSetters[] = {
    {"UniformF",
     {[](double at, const GLfloat* v) { glUniform1fv(Location(at), 1, v); },
      [](double at, const GLfloat* v) { glUniform2fv(Location(at), 1, v); },
      [](double at, const GLfloat* v) { glUniform3fv(Location(at), 1, v); },
      [](double at, const GLfloat* v) { glUniform4fv(Location(at), 1, v); }}},
    {"VertexAttribF",
     {[](double at, const GLfloat* v) { glVertexAttrib1fv(NameOrIndex(at), v); },
      [](double at, const GLfloat* v) { glVertexAttrib2fv(NameOrIndex(at), v); },
      [](double at, const GLfloat* v) { glVertexAttrib3fv(NameOrIndex(at), v); },
      [](double at, const GLfloat* v) { glVertexAttrib4fv(NameOrIndex(at), v); }}},
};
static_assert(std::size(kFloatSetters) == 2);

}  // namespace

GlFunctionList ShaderFunctions() {
  GlFunctionList functions;
  for (const GlFunctionList& family : {
           Family<kTextCommands, RunTextCommand>(),
           Family<kObjectCommands, RunObjectCommand>(),
           Family<kInfoLogs, RunInfoLog>(),
           Family<kObjectQueries, RunObjectQuery>(),
           Family<kIntSetters, RunValueSetter<GLint>>(),
           Family<kFloatSetters, RunValueSetter<GLfloat>>(),
       }) {
    functions.insert(functions.end(), family.begin(), family.end());
  }
  return functions;
}
