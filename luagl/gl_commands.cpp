// The gl functions that pass a fixed set of arguments to one OpenGL command:
// commands without arguments, with numbers, with names, with masks. Each
// row's signature says what its arguments must be and in which order they
// are tested; one routine does the tests for all of them.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "luagl/gl_arguments.h"
#include "luagl/gl_data_functions.h"
#include "luagl/gl_enums.h"
#include "luagl/gl_registration.h"
#include "luagl/lua_tables.h"

namespace {

// Bounds the per-position arrays; '*' tests arguments past this count but does not store them.
constexpr int kMaxArguments = 16;

// The arguments after the tests, by position from 0.
struct Args {
  // Holds every argument on the Lua stack, including any beyond the signature; EvalMesh picks its
  // form by this count.
  int count;
  // Indexed by argument position; a position holds either a number here or a name in `name`.
  double number[kMaxArguments];
  GLenum name[kMaxArguments];
  // A command has at most one mask; RunCommand sets it to 0 before reading.
  GLuint mask;
};

// Signature characters, one per argument unless noted:
//   'n' a number            'b' an exact boolean (stored as 0 or 1)
//   'e' a name              'm' a mask: an exact string of bits or an exact number
//   '_' a number, not tested (reads as 0 when it is none)
//   '*' every remaining argument a number
//   'M' a table of at least 16 numbers, stored as number[0..15]
//   '|' no argument: the names so far are converted here, not at the end
struct Command {
  const char* name;
  // The characters are tested left to right, so their order fixes which error a bad call raises
  // first.
  const char* signature;
  // Calls OpenGL, pushes the results and returns their count.
  int (*call)(lua_State* L, const Args& a);
  // A wrong number raises the "incorrect string argument" text.
  bool wrong_argument_is_name_error = false;
};

// These three narrow a Lua number to the GL type an OpenGL command takes.
GLint Int(double v) { return TruncateNumber<GLint>(v); }
GLuint Uint(double v) { return TruncateNumber<GLuint>(v); }
GLfloat Float(double v) { return FloatFromNumber(v); }

// Returns 1 so that a call lambda can return it as its count of results.
int PushBoolean(lua_State* L, bool value) {
  lua_pushboolean(L, value);
  return 1;
}

// Walks the signature and tests the argument at each position, storing numbers and booleans at
// once. Names are only marked and are converted in a batch at '|' or at the end. So a wrong type
// in any argument before that point raises its error before any unknown name does.
int RunCommand(lua_State* L, const Command& command) {
  // The commands flagged in their row report a wrong argument with the string-argument text.
  const auto fail = [&] {
    return command.wrong_argument_is_name_error ? RaiseNameError(L, command.name)
                                                : RaiseArgumentError(L, command.name);
  };
  // Every command reads only the positions its signature fills, so the
  // arrays are left unset: clearing them costs more than a short call.
  Args a;
  a.count = lua_gettop(L);
  a.mask = 0;
  // Marks the positions whose names still await conversion.
  bool is_name[kMaxArguments] = {};
  int position = 0;
  // The first position not yet converted, so each '|' converts only the names that came since the
  // last one.
  int unconverted = 0;
  for (const char* s = command.signature;; ++s) {
    if (*s == '|' || *s == '\0') {
      // Every name in the batch is converted before the error is raised.
      bool known = true;
      // Names stand only at signature positions; '*' may run past the array.
      for (; unconverted < std::min(position, kMaxArguments); ++unconverted) {
        if (!is_name[unconverted]) continue;
        a.name[unconverted] = EnumFromArgument(L, unconverted + 1);
        known = known && a.name[unconverted] != ENUM_ERROR;
      }
      if (!known) return RaiseNameError(L, command.name);
      if (*s == '\0') break;
      // '|' consumes no argument, so position is not advanced.
      continue;
    }
    const int i = position + 1;
    switch (*s) {
      case 'n':
        if (!IsNumberArgument(L, i)) return fail();
        a.number[position] = lua_tonumber(L, i);
        break;
      case '_':
        a.number[position] = lua_tonumber(L, i);
        break;
      case 'b':
        if (!IsExactBoolean(L, i)) return fail();
        // Booleans are kept as 0 or 1 in the number array.
        a.number[position] = lua_toboolean(L, i);
        break;
      case 'e':
        // A name is only type-tested here; EnumFromArgument looks it up at the next '|' or at the
        // end.
        if (!IsNameArgument(L, i)) return fail();
        is_name[position] = true;
        break;
      case 'm':
        // An exact string is tested first, so a string of digits is read as bits, not as a number.
        if (IsExactString(L, i)) {
          std::size_t length = 0;
          const char* bits = lua_tolstring(L, i, &length);
          a.mask = MaskFromBitString(bits, length);
        } else if (IsExactNumber(L, i)) {
          a.mask = MaskFromNumber(lua_tonumber(L, i));
        } else {
          return fail();
        }
        break;
      // Takes every remaining argument, leaves position at the argument count, and skips the
      // shared increment.
      case '*':
        for (; position < a.count; ++position) {
          if (!IsNumberArgument(L, position + 1)) return fail();
          if (position < kMaxArguments) a.number[position] = lua_tonumber(L, position + 1);
        }
        continue;
      // The matrix always goes to number[0..15], whatever its position; values past the sixteenth
      // are ignored.
      case 'M': {
        if (!IsTableArgument(L, i)) return fail();
        const std::vector<double> matrix = ReadNumberList<double>(L, i);
        if (matrix.size() < 16) return fail();
        std::memcpy(a.number, matrix.data(), 16 * sizeof(double));
        break;
      }
    }
    ++position;
  }
  // Reached only when every test has passed and every name is known.
  return command.call(L, a);
}

// With an empty signature no argument is tested, and extra arguments are ignored.
constexpr Command kNoArgumentCommands[] = {
    {"End", "",
     [](lua_State*, const Args&) {
       glEnd();
       // Clears the saved limit so that ArrayElementLimit queries OpenGL again.
       NoteEnd();
       return 0;
     }},
    {"EndList", "",
     [](lua_State*, const Args&) {
       glEndList();
       return 0;
     }},
    {"Finish", "",
     [](lua_State*, const Args&) {
       glFinish();
       return 0;
     }},
    {"Flush", "",
     [](lua_State*, const Args&) {
       glFlush();
       return 0;
     }},
    {"InitNames", "",
     [](lua_State*, const Args&) {
       glInitNames();
       return 0;
     }},
    {"LoadIdentity", "",
     [](lua_State*, const Args&) {
       glLoadIdentity();
       return 0;
     }},
    {"PopAttrib", "",
     [](lua_State*, const Args&) {
       glPopAttrib();
       return 0;
     }},
    {"PopClientAttrib", "",
     [](lua_State*, const Args&) {
       glPopClientAttrib();
       // Popping client attributes can restore other array pointers and enables, so the count
       // saved at Begin is dropped.
       ForgetBeginLimit();
       return 0;
     }},
    {"PopMatrix", "",
     [](lua_State*, const Args&) {
       glPopMatrix();
       return 0;
     }},
    {"PopName", "",
     [](lua_State*, const Args&) {
       glPopName();
       return 0;
     }},
    {"PushMatrix", "",
     [](lua_State*, const Args&) {
       glPushMatrix();
       return 0;
     }},
};
static_assert(std::size(kNoArgumentCommands) == 11);

constexpr Command kNumberCommands[] = {
    {"ArrayElement", "n",
     [](lua_State* L, const Args& a) {
       // OpenGL must not read past the client arrays the module holds.
       const GLint i = Int(a.number[0]);
       // Inside Begin the limit is the count saved at Begin, since OpenGL answers no query then. A
       // limit of 0 (arrays unknown) rejects every index.
       if (i < 0 || static_cast<std::size_t>(i) >= ArrayElementLimit()) {
         return RaiseArgumentError(L, "ArrayElement");
       }
       glArrayElement(i);
       return 0;
     }},
    {"CallList", "n",
     [](lua_State*, const Args& a) {
       NoteBegin();  // the list may begin a primitive
       glCallList(Uint(a.number[0]));
       return 0;
     }},
    {"ClearAccum", "nnnn",
     [](lua_State*, const Args& a) {
       glClearAccum(Float(a.number[0]), Float(a.number[1]), Float(a.number[2]), Float(a.number[3]));
       return 0;
     }},
    {"ClearColor", "nnnn",
     [](lua_State*, const Args& a) {
       glClearColor(Float(a.number[0]), Float(a.number[1]), Float(a.number[2]), Float(a.number[3]));
       return 0;
     }},
    {"ClearDepth", "n",
     [](lua_State*, const Args& a) {
       glClearDepth(a.number[0]);
       return 0;
     }},
    {"ClearIndex", "n",
     [](lua_State*, const Args& a) {
       glClearIndex(Float(a.number[0]));
       return 0;
     }},
    {"ClearStencil", "n",
     [](lua_State*, const Args& a) {
       glClearStencil(Int(a.number[0]));
       return 0;
     }},
    {"DeleteLists", "nn",
     [](lua_State*, const Args& a) {
       glDeleteLists(Uint(a.number[0]), Int(a.number[1]));
       return 0;
     }},
    {"DepthRange", "nn",
     [](lua_State*, const Args& a) {
       glDepthRange(a.number[0], a.number[1]);
       return 0;
     }},
    {"Frustum", "nnnnnn",
     [](lua_State*, const Args& a) {
       glFrustum(a.number[0], a.number[1], a.number[2], a.number[3], a.number[4], a.number[5]);
       return 0;
     }},
    {"Ortho", "nnnnnn",
     [](lua_State*, const Args& a) {
       // Like the other rows that pass true, a wrong argument raises the string-argument text.
       glOrtho(a.number[0], a.number[1], a.number[2], a.number[3], a.number[4], a.number[5]);
       return 0;
     },
     true},
    {"LineWidth", "n",
     [](lua_State*, const Args& a) {
       glLineWidth(Float(a.number[0]));
       return 0;
     }},
    {"PointSize", "n",
     [](lua_State*, const Args& a) {
       glPointSize(Float(a.number[0]));
       return 0;
     },
     true},
    {"ListBase", "n",
     [](lua_State*, const Args& a) {
       glListBase(Uint(a.number[0]));
       return 0;
     }},
    {"LoadName", "n",
     [](lua_State*, const Args& a) {
       glLoadName(Uint(a.number[0]));
       return 0;
     }},
    {"PushName", "n",
     [](lua_State*, const Args& a) {
       glPushName(Uint(a.number[0]));
       return 0;
     }},
    {"PassThrough", "n",
     [](lua_State*, const Args& a) {
       glPassThrough(Float(a.number[0]));
       return 0;
     },
     true},
    {"PixelZoom", "nn",
     [](lua_State*, const Args& a) {
       glPixelZoom(Float(a.number[0]), Float(a.number[1]));
       return 0;
     },
     true},
    {"PolygonOffset", "nn",
     [](lua_State*, const Args& a) {
       glPolygonOffset(Float(a.number[0]), Float(a.number[1]));
       return 0;
     },
     true},
    {"Rotate", "nnnn",
     [](lua_State*, const Args& a) {
       glRotated(a.number[0], a.number[1], a.number[2], a.number[3]);
       return 0;
     }},
    {"Scale", "nnn",
     [](lua_State*, const Args& a) {
       glScaled(a.number[0], a.number[1], a.number[2]);
       return 0;
     }},
    {"Translate", "nnn",
     [](lua_State*, const Args& a) {
       glTranslated(a.number[0], a.number[1], a.number[2]);
       return 0;
     }},
    {"Scissor", "nnnn",
     [](lua_State*, const Args& a) {
       glScissor(Int(a.number[0]), Int(a.number[1]), Int(a.number[2]), Int(a.number[3]));
       return 0;
     }},
    {"Viewport", "nnnn",
     [](lua_State*, const Args& a) {
       glViewport(Int(a.number[0]), Int(a.number[1]), Int(a.number[2]), Int(a.number[3]));
       return 0;
     }},
    {"GenLists", "n",
     [](lua_State* L, const Args& a) {
       // The list number OpenGL returns is pushed as a Lua number.
       lua_pushnumber(L, glGenLists(Int(a.number[0])));
       return 1;
     }},
    {"IsList", "n",
     [](lua_State* L, const Args& a) { return PushBoolean(L, glIsList(Uint(a.number[0]))); }},
    {"IsTexture", "n",
     [](lua_State* L, const Args& a) { return PushBoolean(L, glIsTexture(Uint(a.number[0]))); }},
    {"LoadMatrix", "M",
     [](lua_State*, const Args& a) {
       // a.number holds the 16 doubles that 'M' copied.
       glLoadMatrixd(a.number);
       return 0;
     }},
    {"MultMatrix", "M",
     [](lua_State*, const Args& a) {
       glMultMatrixd(a.number);
       return 0;
     }},
    {"ColorMask", "bbbb",
     [](lua_State*, const Args& a) {
       // The 0 or 1 stored by 'b' becomes a GL truth value again.
       glColorMask(a.number[0] != 0, a.number[1] != 0, a.number[2] != 0, a.number[3] != 0);
       return 0;
     }},
    {"DepthMask", "b",
     [](lua_State*, const Args& a) {
       glDepthMask(a.number[0] != 0);
       return 0;
     }},
};
static_assert(std::size(kNumberCommands) == 31);

constexpr Command kNameCommands[] = {
    {"Begin", "e",
     [](lua_State*, const Args& a) {
       // NoteBegin runs before glBegin, because after it OpenGL answers no query and the array
       // count could not be read.
       NoteBegin();
       glBegin(a.name[0]);
       return 0;
     }},
    {"Clear", "e",
     [](lua_State*, const Args& a) {
       glClear(a.name[0]);
       return 0;
     }},
    {"CullFace", "e",
     [](lua_State*, const Args& a) {
       glCullFace(a.name[0]);
       return 0;
     }},
    {"DepthFunc", "e",
     [](lua_State*, const Args& a) {
       glDepthFunc(a.name[0]);
       return 0;
     }},
    {"Disable", "e",
     [](lua_State*, const Args& a) {
       glDisable(a.name[0]);
       return 0;
     }},
    {"DisableClientState", "e",
     [](lua_State*, const Args& a) {
       glDisableClientState(a.name[0]);
       // Enabling or disabling a client array changes how many elements are usable, so the saved
       // count is dropped.
       ForgetBeginLimit();
       return 0;
     }},
    {"DrawBuffer", "e",
     [](lua_State*, const Args& a) {
       glDrawBuffer(a.name[0]);
       return 0;
     }},
    {"Enable", "e",
     [](lua_State*, const Args& a) {
       glEnable(a.name[0]);
       return 0;
     }},
    {"EnableClientState", "e",
     [](lua_State*, const Args& a) {
       glEnableClientState(a.name[0]);
       ForgetBeginLimit();
       return 0;
     }},
    {"FrontFace", "e",
     [](lua_State*, const Args& a) {
       glFrontFace(a.name[0]);
       return 0;
     }},
    {"LogicOp", "e",
     [](lua_State*, const Args& a) {
       glLogicOp(a.name[0]);
       return 0;
     }},
    {"MatrixMode", "e",
     [](lua_State*, const Args& a) {
       glMatrixMode(a.name[0]);
       return 0;
     }},
    {"PushAttrib", "e",
     [](lua_State*, const Args& a) {
       glPushAttrib(a.name[0]);
       return 0;
     }},
    {"PushClientAttrib", "e",
     [](lua_State*, const Args& a) {
       glPushClientAttrib(a.name[0]);
       return 0;
     }},
    {"ReadBuffer", "e",
     [](lua_State*, const Args& a) {
       glReadBuffer(a.name[0]);
       return 0;
     }},
    {"RenderMode", "e",
     [](lua_State*, const Args& a) {
       glRenderMode(a.name[0]);
       return 0;
     }},
    {"ShadeModel", "e",
     [](lua_State*, const Args& a) {
       glShadeModel(a.name[0]);
       return 0;
     }},
    {"IsEnabled", "e",
     [](lua_State* L, const Args& a) { return PushBoolean(L, glIsEnabled(a.name[0])); }},
    {"GetString", "e",
     [](lua_State* L, const Args& a) {
       const GLubyte* text = glGetString(a.name[0]);
       // glGetString can return null; the script then gets nil.
       if (text == nullptr) {
         lua_pushnil(L);
       } else {
         lua_pushstring(L, reinterpret_cast<const char*>(text));
       }
       return 1;
     }},
    {"BlendFunc", "ee",
     [](lua_State*, const Args& a) {
       glBlendFunc(a.name[0], a.name[1]);
       return 0;
     }},
    {"ColorMaterial", "ee",
     [](lua_State*, const Args& a) {
       glColorMaterial(a.name[0], a.name[1]);
       return 0;
     }},
    {"Hint", "ee",
     [](lua_State*, const Args& a) {
       glHint(a.name[0], a.name[1]);
       return 0;
     }},
    {"PolygonMode", "ee",
     [](lua_State*, const Args& a) {
       glPolygonMode(a.name[0], a.name[1]);
       return 0;
     }},
    {"StencilOp", "eee",
     [](lua_State*, const Args& a) {
       glStencilOp(a.name[0], a.name[1], a.name[2]);
       return 0;
     }},
    {"Accum", "e|n",
     [](lua_State*, const Args& a) {
       // With 'e|n' the name is looked up before the number is tested, so an unknown name wins
       // over a bad second argument.
       glAccum(a.name[0], Float(a.number[1]));
       return 0;
     }},
    {"AlphaFunc", "e|n",
     [](lua_State*, const Args& a) {
       glAlphaFunc(a.name[0], Float(a.number[1]));
       return 0;
     }},
    {"BindTexture", "en",
     [](lua_State*, const Args& a) {
       glBindTexture(a.name[0], Uint(a.number[1]));
       return 0;
     }},
    {"DrawArrays", "enn",
     [](lua_State* L, const Args& a) {
       // OpenGL must not read past the client arrays the module holds.
       const GLint first = Int(a.number[1]);
       const GLint count = Int(a.number[2]);
       // A count of 0 or less skips the check. Otherwise, with 4 elements, first 2 and count 3
       // give 5 > 4, and the call is refused.
       if (count > 0 &&
           (first < 0 || static_cast<std::size_t>(first) + count > EnabledClientArrayElements())) {
         return RaiseArgumentError(L, "DrawArrays");
       }
       glDrawArrays(a.name[0], first, count);
       return 0;
     }},
    {"NewList", "ne",
     [](lua_State*, const Args& a) {
       // Here the number comes first, so a wrong number raises its error before the name is
       // tested.
       glNewList(Uint(a.number[0]), a.name[1]);
       return 0;
     }},
    {"CopyPixels", "nnnne",
     [](lua_State*, const Args& a) {
       glCopyPixels(Int(a.number[0]), Int(a.number[1]), Int(a.number[2]), Int(a.number[3]),
                    a.name[4]);
       return 0;
     }},
    // Argument 2 is read but not tested; five arguments or more choose the
    // two-dimensional mesh.
    {"EvalMesh", "e_n*",
     [](lua_State*, const Args& a) {
       // With three or four arguments only number[1] and number[2] are used; number[3] and
       // number[4] are read only when a fifth argument exists.
       if (a.count > 4) {
         glEvalMesh2(a.name[0], Int(a.number[1]), Int(a.number[2]), Int(a.number[3]),
                     Int(a.number[4]));
       } else {
         glEvalMesh1(a.name[0], Int(a.number[1]), Int(a.number[2]));
       }
       return 0;
     }},
    {"StencilFunc", "en|m",
     [](lua_State*, const Args& a) {
       // The name is converted at '|', so an unknown name raises its error before the mask is
       // tested.
       glStencilFunc(a.name[0], Int(a.number[1]), a.mask);
       return 0;
     }},
};
static_assert(std::size(kNameCommands) == 32);

constexpr Command kMaskCommands[] = {
    {"StencilMask", "m",
     [](lua_State*, const Args& a) {
       glStencilMask(a.mask);
       return 0;
     }},
    {"IndexMask", "m",
     [](lua_State*, const Args& a) {
       glIndexMask(a.mask);
       return 0;
     }},
    // The pattern is the mask's low 16 bits.
    {"LineStipple", "nm",
     [](lua_State*, const Args& a) {
       glLineStipple(Int(a.number[0]), static_cast<GLushort>(a.mask));
       return 0;
     }},
};
static_assert(std::size(kMaskCommands) == 3);

}  // namespace

// Builds one list per table, each run through RunCommand, and joins them in table order.
GlFunctionList CommandFunctions() {
  GlFunctionList functions;
  for (const GlFunctionList& family : {FunctionsOfRows<kNoArgumentCommands, RunCommand>(),
                                       FunctionsOfRows<kNumberCommands, RunCommand>(),
                                       FunctionsOfRows<kNameCommands, RunCommand>(),
                                       FunctionsOfRows<kMaskCommands, RunCommand>()}) {
    functions.insert(functions.end(), family.begin(), family.end());
  }
  return functions;
}
