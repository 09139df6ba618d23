// Vertex data with variable arity: the values come as arguments or as one
// table, and their count chooses the command's variant.
#include <epoxy/gl.h>

#include <algorithm>
#include <climits>

#include "luagl/gl_arguments.h"
#include "luagl/gl_registration.h"
#include "luagl/lua_tables.h"

namespace {

using Values = void (*)(const double* v);

// The count indexes of the variant tables: counts above the last index use
// the last entry.
constexpr int kArgumentCounts = 7;
constexpr int kTableLengths = 6;
constexpr int kAll = INT_MAX;
constexpr int kMaxRead = kArgumentCounts - 1;

// Does nothing: the count has no variant but is no error either.
void Nothing(const double*) {}

// What a count of arguments does: the variant (null raises the argument
// error) and how many of the leading arguments are tested and read.
struct ByArguments {
  Values call;
  int tested;
};
constexpr ByArguments kError = {nullptr, 0};

enum class ValueKind { kNumbers, kBooleans };

struct VertexCommand {
  const char* name;
  ValueKind kind;
  ByArguments by_argument_count[kArgumentCounts];
  // Variant by the length of a first-argument table (null raises the
  // argument error); without a table form a table fails the argument tests.
  bool table_form;
  Values by_table_length[kTableLengths];
  // Two tables of two values each instead of one table.
  void (*table_pair)(const double* a, const double* b) = nullptr;
};

GLint Int(double v) { return TruncateNumber<GLint>(v); }

// The vector variants serve both forms; they set the same state as the
// commands taking separate values.
constexpr Values V2 = [](const double* v) { glVertex2dv(v); };
constexpr Values V3 = [](const double* v) { glVertex3dv(v); };
constexpr Values V4 = [](const double* v) { glVertex4dv(v); };
constexpr Values C3 = [](const double* v) { glColor3dv(v); };
constexpr Values C4 = [](const double* v) { glColor4dv(v); };
constexpr Values T1 = [](const double* v) { glTexCoord1dv(v); };
constexpr Values T2 = [](const double* v) { glTexCoord2dv(v); };
constexpr Values T3 = [](const double* v) { glTexCoord3dv(v); };
constexpr Values T4 = [](const double* v) { glTexCoord4dv(v); };
constexpr Values N3 = [](const double* v) { glNormal3dv(v); };
constexpr Values R2 = [](const double* v) { glRasterPos2dv(v); };
constexpr Values R3 = [](const double* v) { glRasterPos3dv(v); };
constexpr Values R4 = [](const double* v) { glRasterPos4dv(v); };
constexpr Values I1 = [](const double* v) { glIndexdv(v); };
constexpr Values F1 = [](const double* v) { glEdgeFlag(v[0] != 0); };
constexpr Values E1 = [](const double* v) { glEvalCoord1dv(v); };
constexpr Values E2 = [](const double* v) { glEvalCoord2dv(v); };
constexpr Values P1 = [](const double* v) { glEvalPoint1(Int(v[0])); };
constexpr Values P2 = [](const double* v) { glEvalPoint2(Int(v[0]), Int(v[1])); };
constexpr Values G1 = [](const double* v) { glMapGrid1d(Int(v[0]), v[1], v[2]); };
constexpr Values G2 = [](const double* v) {
  glMapGrid2d(Int(v[0]), v[1], v[2], Int(v[3]), v[4], v[5]);
};
constexpr Values Rc = [](const double* v) { glRectd(v[0], v[1], v[2], v[3]); };
// In the tables below X raises the argument error and O does nothing.
constexpr Values X = nullptr;
constexpr Values O = Nothing;

// Columns: counts 0, 1, 2, ... up to the last index, which stands for it and
// every larger count.
constexpr VertexCommand kVertexCommands[] = {
    {"Vertex",
     ValueKind::kNumbers,
     {kError, kError, {V2, kAll}, {V3, kAll}, {V4, kAll}, {V4, kAll}, {V4, kAll}},
     true,
     {O, O, V2, V3, V4, V4}},
    {"Color",
     ValueKind::kNumbers,
     {{O, 4}, {O, 4}, {O, 4}, {C3, 4}, {C4, 4}, {C4, 4}, {C4, 4}},
     true,
     {O, O, O, C3, C4, C4}},
    {"TexCoord",
     ValueKind::kNumbers,
     {kError, {T1, 4}, {T2, 4}, {T3, 4}, {T4, 4}, {T4, 4}, {T4, 4}},
     true,
     {O, T1, T2, T3, T4, O}},
    {"Normal",
     ValueKind::kNumbers,
     {kError, kError, kError, {N3, 3}, kError, kError, kError},
     true,
     {X, X, X, N3, N3, N3}},
    {"RasterPos",
     ValueKind::kNumbers,
     {{O, 4}, {O, 4}, {R2, 4}, {R3, 4}, {R4, 4}, {R4, 4}, {R4, 4}},
     true,
     {O, O, R2, R3, R4, R4}},
    {"Index",
     ValueKind::kNumbers,
     {kError, {I1, 1}, {I1, 1}, {I1, 1}, {I1, 1}, {I1, 1}, {I1, 1}},
     true,
     {O, I1, I1, I1, I1, I1}},
    {"EdgeFlag",
     ValueKind::kBooleans,
     {kError, {F1, 1}, {F1, 1}, {F1, 1}, {F1, 1}, {F1, 1}, {F1, 1}},
     true,
     {O, F1, F1, F1, F1, F1}},
    {"EvalCoord",
     ValueKind::kNumbers,
     {{O, 2}, {E1, 2}, {E2, 2}, {E2, 2}, {E2, 2}, {E2, 2}, {E2, 2}},
     true,
     {O, E1, E2, E2, E2, E2}},
    // Absent arguments read as 0, so no arguments give glEvalPoint2(0, 0).
    {"EvalPoint",
     ValueKind::kNumbers,
     {{P2, 2}, {P1, 2}, {P2, 2}, {P2, 2}, {P2, 2}, {P2, 2}, {P2, 2}},
     false,
     {}},
    {"Rect",
     ValueKind::kNumbers,
     {kError, kError, kError, kError, {Rc, 4}, kError, kError},
     true,
     {},
     [](const double* a, const double* b) { glRectdv(a, b); }},
    // Arguments 4 to 6 count only when there are more than five.
    {"MapGrid",
     ValueKind::kNumbers,
     {kError, kError, kError, {G1, 3}, {G1, 3}, {G1, 3}, {G2, 6}},
     false,
     {}},
};
static_assert(std::size(kVertexCommands) == 11);

int RunTableForm(lua_State* L, const VertexCommand& command) {
  const bool truth = command.kind == ValueKind::kBooleans;
  const std::vector<double> values =
      truth ? ReadNumberList<double, TruthElement<double>>(L, 1) : ReadNumberList<double>(L, 1);
  if (command.table_pair != nullptr) {
    if (!IsTableArgument(L, 2)) return RaiseArgumentError(L, command.name);
    const std::vector<double> second = ReadNumberList<double>(L, 2);
    // Tables without two values each have nothing to pass.
    if (values.size() >= 2 && second.size() >= 2) command.table_pair(values.data(), second.data());
    return 0;
  }
  const Values call =
      command.by_table_length[std::min<std::size_t>(values.size(), kTableLengths - 1)];
  if (call == nullptr) return RaiseArgumentError(L, command.name);
  call(values.data());
  return 0;
}

int RunVertexCommand(lua_State* L, const VertexCommand& command) {
  if (command.table_form && IsTableArgument(L, 1)) return RunTableForm(L, command);
  const int count = lua_gettop(L);
  const ByArguments& variant = command.by_argument_count[std::min(count, kArgumentCounts - 1)];
  if (variant.call == nullptr) return RaiseArgumentError(L, command.name);
  const int tested = std::min(count, variant.tested);
  double values[kMaxRead] = {};
  for (int i = 1; i <= tested; ++i) {
    const bool passes =
        command.kind == ValueKind::kBooleans ? IsExactBoolean(L, i) : IsNumberArgument(L, i);
    if (!passes) return RaiseArgumentError(L, command.name);
    if (i <= kMaxRead) {
      values[i - 1] =
          command.kind == ValueKind::kBooleans ? lua_toboolean(L, i) : lua_tonumber(L, i);
    }
  }
  variant.call(values);
  return 0;
}

}  // namespace

GlFunctionList VertexDataFunctions() {
  return FunctionsOfRows<kVertexCommands, RunVertexCommand>();
}
