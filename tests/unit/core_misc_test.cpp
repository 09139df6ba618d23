// The random generator, the print and math.random replacements, and the
// annotated stack descriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <lua.hpp>
#include <string>
#include <vector>

#include "core/lua_replacements.h"
#include "core/random_generator.h"
#include "core/stack_trace.h"
#include "tests/unit/quiet_crash.h"
#include "vorl/log.h"

namespace {

// ---------------------------------------------------------------------------
// Random generator

// First draws per seed. They were produced by this generator after checking
// it against two independent references: its seeded state against a
// restatement of Boost 1.38's minstd_rand0 (int32 state, Schrage's
// multiplication) feeding uniform_01, and three whole refills against Debian's
// Boost lagged_fibonacci9689 loaded with that same state through its stream
// input (which 1.74 reads exactly as 1.38 filled it).
TEST(RandomGenerator, FirstDrawsMatchBoost138) {
  // Each case pairs a seed with the first three values a freshly seeded generator must return.
  struct Case {
    std::uint32_t seed;
    double draws[3];
  };
  const Case cases[] = {
      {1, {0.97940466318224062, 0.85418209094012354, 0.23841139789522758}},
      {42, {0.13499587274621788, 0.87564784137126794, 0.013278726035057309}},
      {331, {0.18294366978383034, 0.73427227720084809, 0.91417282020130464}},
      {1700000000, {0.21773697037039041, 0.50526713720082039, 0.024778805696199502}},
      {4294967295, {0.020595335886436805, 0.14581790812855377, 0.76158860117344984}},
      {3000000000, {0.013667679404530286, 0.7126954707435289, 0.27278686060829727}},
  };
  // A new generator per case makes these the very first draws after seeding. EXPECT_EQ compares
  // the doubles exactly, so the sequence must match bit for bit and not merely approximately.
  for (const Case& c : cases) {
    RandomGenerator generator(c.seed);
    for (double expected : c.draws) EXPECT_EQ(generator.Draw(), expected) << "seed " << c.seed;
  }
}

// Returns the next `count` draws in order and advances the generator by that many steps, so two
// sequences can be compared as whole vectors.
std::vector<double> Draws(RandomGenerator& generator, int count) {
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) draws.push_back(generator.Draw());
  return draws;
}

// The seed is a signed 32-bit value reduced modulo 2147483647.
TEST(RandomGenerator, SeedsWithTheSameResidueDrawAlike) {
  // Each row holds seeds that are equal modulo 2147483647 once read as signed 32-bit values. For
  // example, 2147483648 reads as -2147483648, and -2147483648 + 2147483647 = -1. Likewise
  // 2147483650 reads as -2147483646, which gives 1.
  const std::uint32_t groups[][3] = {
      {4294967295u, 2147483646u, 2147483648u},  // -1
      {1u, 2147483650u, 1u},                    // -2147483646 + 2147483647
      {4294967294u, 2147483645u, 4294967294u},  // -2
  };
  // The group's first seed produces the reference sequence. The inner loop also reseeds with that
  // same seed, which checks that seeding is deterministic.
  for (const auto& group : groups) {
    RandomGenerator first(group[0]);
    const std::vector<double> expected = Draws(first, 20);
    for (std::uint32_t seed : group) {
      RandomGenerator other(seed);
      EXPECT_EQ(Draws(other, 20), expected) << "seed " << seed;
    }
  }
  // Different residues must give different sequences, so a generator that ignored its seed would
  // fail here.
  RandomGenerator one(1), two(2);
  EXPECT_NE(Draws(one, 5), Draws(two, 5));
}

// Drawing exactly kLongLag values uses up the first fill, so the next draw is the first one taken
// from a refill.
TEST(RandomGenerator, RefillStartsAtDraw9690) {
  RandomGenerator generator(42);
  const std::vector<double> first_fill = Draws(generator, RandomGenerator::kLongLag);
  // These are the last two entries of the first fill. The refill checks below read them back.
  EXPECT_EQ(first_fill[9687], 0.52899857426900287);
  EXPECT_EQ(first_fill[9688], 0.87905707757832197);
  // second_fill[0] is the first draw after the refill.
  const std::vector<double> second_fill = Draws(generator, RandomGenerator::kLongLag);
  EXPECT_EQ(second_fill[0], 0.60079266699104816);
  // Each new value is the sum, modulo 1, of its own old value and the one
  // 4187 places on, or, from 5502 on, the new value 5502 places back.
  auto wrap = [](double sum) { return sum >= 1.0 ? sum - 1.0 : sum; };
  // The four checks cover the boundaries of the recurrence. Index 0 pairs with old index 4187.
  // Index 5501 is the last to use an old value (5501 + 4187 = 9688). Index 5502 is the first to
  // use a new value (5502 - 5502 = 0). Index 9688 uses new value 4186.
  EXPECT_EQ(second_fill[0], wrap(first_fill[0] + first_fill[4187]));
  EXPECT_EQ(second_fill[5501], wrap(first_fill[5501] + first_fill[9688]));
  EXPECT_EQ(second_fill[5502], wrap(first_fill[5502] + second_fill[0]));
  EXPECT_EQ(second_fill[9688], wrap(first_fill[9688] + second_fill[4186]));
}

// These seeds would start Boost's seeding generator at 0, where it never
// yields an acceptable value.
TEST(RandomGenerator, RejectsSeedsThatAreMultiplesOfTheModulus) {
  // Every seed here is a multiple of the modulus once read as signed 32-bit: 0, 2147483647, and
  // 2147483649, which reads as -2147483647.
  for (std::uint32_t seed : {0u, 2147483647u, 2147483649u}) {
    RandomGenerator generator(7);
    // The generator is advanced one draw before the copy. Without it, a rejected Seed that reset
    // the generator to a fresh start could still look unchanged.
    generator.Draw();
    RandomGenerator untouched = generator;
    // A refused seed returns false and must leave the draw position where it was, so the generator
    // keeps matching the untouched copy.
    EXPECT_FALSE(generator.Seed(seed)) << "seed " << seed;
    EXPECT_EQ(Draws(generator, 10), Draws(untouched, 10)) << "seed " << seed;

    // A constructor given a refused seed produces the same sequence as the default constructor.
    RandomGenerator constructed(seed);
    RandomGenerator by_default;
    EXPECT_EQ(Draws(constructed, 10), Draws(by_default, 10)) << "seed " << seed;
  }
  RandomGenerator generator(7);
  // An acceptable seed reports success.
  EXPECT_TRUE(generator.Seed(8));
}

// ---------------------------------------------------------------------------
// Lua fixture

std::vector<std::string>& LoggedTexts() {
  // The capture sink is a plain function and cannot hold state of its own, so the captured texts
  // live in this function-local static.
  static std::vector<std::string> texts;
  return texts;
}

// Keeps the text of each log line, without its "module:line: " tag.
void CaptureLine(const std::string& line) {
  // Only the first ": " counts as the end of the tag, so any later ": " inside the message text is
  // kept. A line with no tag is kept whole.
  const std::size_t tag_end = line.find(": ");
  LoggedTexts().push_back(tag_end == std::string::npos ? line : line.substr(tag_end + 2));
}

int TraceFunction(lua_State* L) {
  // The traceback string it pushes becomes the function's single result for Lua.
  debugstack_annotated(L);
  return 1;
}

int EntryFunction(lua_State* L) {
  // luaL_checkinteger raises a Lua error for a non-integer level before any stack lookup happens.
  get_stack_entry(L, static_cast<int>(luaL_checkinteger(L, 1)));
  return 1;
}

class LuaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    L = luaL_newstate();
    luaL_openlibs(L);
    // The replacements are installed after luaL_openlibs so they overwrite the standard print and
    // math.random.
    InstallLuaReplacements(L);
    lua_register(L, "trace", TraceFunction);
    lua_register(L, "entry", EntryFunction);
    // The capture sink is attached last, so only logging done by the tests themselves lands in
    // LoggedTexts.
    LoggedTexts().clear();
    LogToFunction(CaptureLine, false);
  }
  void TearDown() override {
    // The sink is detached before the state closes, so nothing logs into captures that belong to a
    // finished test.
    LogToFunction(nullptr, false);
    lua_close(L);
  }

  // Loads `code` as the chunk "t" and runs it; its results stay on the stack.
  ::testing::AssertionResult Run(const std::string& code, int results = 1) {
    // Emptying the stack first puts the chunk's results at indices 1 and up, which is where the
    // tests read them.
    lua_settop(L, 0);
    // The chunk name "=t" makes error positions and traceback entries read as "t:<line>".
    if (luaL_loadbuffer(L, code.data(), code.size(), "=t") != 0 ||
        lua_pcall(L, 0, results, 0) != 0) {
      // On failure the Lua error message on top of the stack becomes the assertion's text.
      return ::testing::AssertionFailure() << lua_tostring(L, -1);
    }
    return ::testing::AssertionSuccess();
  }

  // Runs `code`, which must fail; the error text.
  std::string Error(const std::string& code) {
    lua_settop(L, 0);
    // Each way of not failing returns its own marker text, so a comparison against the expected
    // error shows which one happened.
    if (luaL_loadbuffer(L, code.data(), code.size(), "=t") != 0) return "load failed";
    if (lua_pcall(L, 0, 0, 0) == 0) return "no error";
    return lua_tostring(L, -1);
  }

  // Runs `code` and calls the global `function_name` from the host with the
  // number `argument`; its string result.
  std::string CallFromHost(const std::string& code, const char* function_name, int argument) {
    // The chunk is run with no results so that it only defines globals. The function is then
    // called straight from the host, with no Lua frame beneath it.
    if (!Run(code, 0)) return "chunk failed";
    lua_getglobal(L, function_name);
    lua_pushinteger(L, argument);
    if (lua_pcall(L, 1, 1, 0) != 0) return std::string("error: ") + lua_tostring(L, -1);
    return lua_tostring(L, -1);
  }

  lua_State* L = nullptr;
};

// ---------------------------------------------------------------------------
// print

TEST_F(LuaTest, PrintJoinsTostringTextsWithTabs) {
  struct Case {
    const char* code;
    const char* logged;
  };
  // Embedded NULs cut each value at the NUL ('a\0b' logs as "a"). A trailing newline stays part of
  // the text, and each print call is one log line.
  const Case cases[] = {
      {"print()", ""},
      {"print(1, nil, true)", "1\tnil\ttrue"},
      {"print('a\\0b', 'c\\0', 2.5)", "a\tc\t2.5"},
      {"print(setmetatable({}, {__tostring = function() return 'object' end}))", "object"},
      {"print('line\\n')", "line\n"},
      // Replaces the global tostring for this state, so it comes last.
      {"tostring = function(v) return 7 end print('x', 'y')", "7\t7"},
  };
  for (const Case& c : cases) {
    // The log is cleared for every case, so each print must produce exactly one log line.
    LoggedTexts().clear();
    ASSERT_TRUE(Run(c.code, 0)) << c.code;
    EXPECT_EQ(LoggedTexts(), std::vector<std::string>{c.logged}) << c.code;
  }
}

// Errors carry the position of the calling line, as Lua's own errors do.
TEST_F(LuaTest, PrintRejectsTostringResultsThatAreNoText) {
  // An error raised inside __tostring with level 0 passes through with no position added. A
  // tostring result that is not a string is reported at the calling line.
  EXPECT_EQ(
      Error("print(1, setmetatable({}, {__tostring = function() error('bad object', 0) end}))"),
      "bad object");
  EXPECT_EQ(Error("tostring = function() return {} end print(1)"),
            "t:1: 'tostring' must return a string to 'print'");
  // Neither failing print logged anything, not even its valid first argument, so the whole line is
  // built before anything is logged.
  EXPECT_TRUE(LoggedTexts().empty());
}

// ---------------------------------------------------------------------------
// math.random and math.randomseed

TEST_F(LuaTest, RandomFormsScaleOneDraw) {
  ASSERT_TRUE(
      Run("math.randomseed(42) "
          "return math.random(), math.random(10), math.random(3, 7), math.random(1), "
          "math.random(-2147483648, 2147483647)",
          5));
  // Every math.random form uses exactly one draw, so a generator seeded the same way replays them
  // in order.
  RandomGenerator reference(42);
  EXPECT_EQ(lua_tonumber(L, 1), reference.Draw());
  // math.random(m) is floor(draw * m) + 1, and math.random(3, 7) scales by 7 - 3 + 1 = 5 and adds
  // 3.
  EXPECT_EQ(lua_tonumber(L, 2), std::floor(reference.Draw() * 10) + 1);
  EXPECT_EQ(lua_tonumber(L, 3), std::floor(reference.Draw() * 5) + 3);
  // math.random(1) always gives 1 but still uses up a draw.
  reference.Draw();
  EXPECT_EQ(lua_tonumber(L, 4), 1);
  // The full 32-bit range has width 4294967296. The arithmetic is done in doubles, so it does not
  // overflow.
  EXPECT_EQ(lua_tonumber(L, 5), std::floor(reference.Draw() * 4294967296.0) - 2147483648.0);
}

// Even a call that fails uses up one draw.
TEST_F(LuaTest, RandomErrorsComeAfterTheDraw) {
  struct Case {
    const char* call;
    const char* error;
  };
  // The cases cover an empty upper bound (zero or negative), a reversed range, too many arguments,
  // and non-number arguments.
  const Case cases[] = {
      {"math.random(0)", "t:1: bad argument #1 to 'random' (interval is empty)"},
      {"math.random(-5)", "t:1: bad argument #1 to 'random' (interval is empty)"},
      {"math.random(5, 4)", "t:1: bad argument #2 to 'random' (interval is empty)"},
      {"math.random(1, 2, 3)", "t:1: wrong number of arguments"},
      {"math.random('x')", "t:1: bad argument #1 to 'random' (number expected, got string)"},
      {"math.random(1, {})", "t:1: bad argument #2 to 'random' (number expected, got table)"},
  };
  RandomGenerator reference(42);
  // The failing call takes the first draw, so the math.random that follows must return the second
  // draw.
  reference.Draw();
  const double second_draw = reference.Draw();
  for (const Case& c : cases) {
    // Reseeding with 42 in every chunk starts each case from the same state.
    const std::string code = std::string("math.randomseed(42) ") +
                             "local ok, err = pcall(function() local r = " + c.call +
                             " return r end) " + "return err, math.random()";
    ASSERT_TRUE(Run(code, 2)) << c.call;
    EXPECT_STREQ(lua_tostring(L, 1), c.error) << c.call;
    EXPECT_EQ(lua_tonumber(L, 2), second_draw) << c.call;
  }
}

TEST_F(LuaTest, RandomseedMakesTheSequence) {
  // The five draws are joined into one string so that two sequences can be compared as text.
  const char* kDrawFive =
      "local t = {} for i = 1, 5 do t[i] = math.random() end return table.concat(t, ' ') ";
  auto sequence = [&](const std::string& seed) {
    EXPECT_TRUE(Run("math.randomseed(" + seed + ") " + kDrawFive));
    return std::string(lua_tostring(L, -1));
  };
  EXPECT_EQ(sequence("12345"), sequence("12345"));
  // 4294967295 and -1 are the same signed 32-bit value.
  EXPECT_EQ(sequence("4294967295"), sequence("-1"));
  // The fractional part of the seed is dropped.
  EXPECT_EQ(sequence("2.9"), sequence("2"));
  EXPECT_NE(sequence("1"), sequence("2"));
}

TEST_F(LuaTest, RandomseedRefusesMultiplesOfTheModulusAndKeepsTheState) {
  // Each value is a multiple of 2147483647 once read as a signed 32-bit number.
  for (const char* seed : {"0", "2147483647", "-2147483647"}) {
    ASSERT_TRUE(Run(std::string("math.randomseed(5) math.random() ") +
                        "local ok, err = pcall(function() math.randomseed(" + seed + ") end) " +
                        "return err, math.random()",
                    2));
    EXPECT_STREQ(
        lua_tostring(L, 1),
        "t:1: bad argument #1 to 'randomseed' (seed must not be a multiple of 2147483647)");
    // The refused seed leaves the state alone, so the draw after it is the second draw after seed
    // 5.
    RandomGenerator reference(5);
    reference.Draw();
    EXPECT_EQ(lua_tonumber(L, 2), reference.Draw()) << seed;
  }
  // A seed that is not a number is rejected by the argument check.
  EXPECT_EQ(Error("math.randomseed('x')"),
            "t:1: bad argument #1 to 'randomseed' (number expected, got string)");
}

// ---------------------------------------------------------------------------
// Stack descriptions

TEST_F(LuaTest, TracebackListsTheCallersInnermostFirst) {
  // trace is called three Lua levels deep, each level on its own line of chunk "t".
  ASSERT_TRUE(
      Run("function c() local s = trace() return s end\n"
          "function b() local s = c() return s end\n"
          "local s = b() return s"));
  // Entries run from the innermost level out, and each shows the line where that level is
  // executing.
  EXPECT_STREQ(lua_tostring(L, -1),
               "stack traceback:\n\tt:1: in function 'c'\n\tt:2: in function 'b'\n\tt:3: in main "
               "chunk");
}

// r(n) recurses until n is 0; called from the host, the stack is n + 1 deep.
const char kRecursion[] =
    "function r(n)\n"
    "  if n == 0 then local s = trace() return s end\n"
    "  local s = r(n - 1) return s\n"
    "end";

// The traceback of the recursion for a deepest level of `depth`, showing
// `levels` (0 stands for the "..." line).
std::string RecursionTrace(int depth, const std::vector<int>& levels) {
  std::string text = "stack traceback:";
  for (int level : levels) {
    if (level == 0) {
      text += "\n\t...";
    } else if (level == 1) {
      text += "\n\tt:2: in function 'r'";
    } else if (level < depth) {
      text += "\n\tt:3: in function 'r'";
    } else {
      text += "\n\tt:3: in function <t:1>";
    }
  }
  return text;
}

// The range includes both ends.
std::vector<int> Levels(int from, int to) {
  std::vector<int> levels;
  for (int level = from; level <= to; ++level) levels.push_back(level);
  return levels;
}

TEST_F(LuaTest, TracebackLeavesOutTheMiddleOfDeepStacks) {
  auto joined = [](std::vector<int> a, const std::vector<int>& b) {
    // A 0 between the head and the tail stands for the "..." line.
    a.push_back(0);
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    int depth;
    std::vector<int> levels;
  };
  // Stacks of up to 22 levels print in full. From 23 on, the first 11 levels and the last 10 are
  // kept, so depth 30 shows 1–11, "...", and 21–30.
  const Case cases[] = {
      {12, Levels(1, 12)},
      {22, Levels(1, 22)},
      {23, joined(Levels(1, 11), Levels(14, 23))},
      {30, joined(Levels(1, 11), Levels(21, 30))},
  };
  for (const Case& c : cases) {
    // r receives depth - 1 and recurses down to 0, which gives `depth` frames of r.
    EXPECT_EQ(CallFromHost(kRecursion, "r", c.depth - 1), RecursionTrace(c.depth, c.levels))
        << "depth " << c.depth;
  }
}

// The calling function's entry: the traceback's first line after the header.
std::string FirstEntry(const std::string& trace) {
  // Returns the text between the first "\n\t" and the next one, or to the end when there is no
  // next one. It returns an empty string when the trace has no entries.
  const std::size_t start = trace.find("\n\t");
  if (start == std::string::npos) return "";
  const std::size_t end = trace.find("\n\t", start + 2);
  return trace.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2);
}

TEST_F(LuaTest, TracebackNamesTheObjectAFrameRunsFor) {
  struct Case {
    const char* object;
    const char* suffix;
  };
  // __name is looked up through __index, whether that is a table or a function; a function
  // receives the key "__name", hence "__name!". Numbers are shown as text. Booleans, tables, a
  // missing name and a string first argument add nothing.
  const Case cases[] = {
      {"{__name = 'menu'}", " in frame (menu)"},
      {"setmetatable({}, {__index = {__name = 'inherited'}})", " in frame (inherited)"},
      {"setmetatable({}, {__index = function(t, k) return k .. '!' end})", " in frame (__name!)"},
      {"{__name = 42}", " in frame (42)"},
      {"{__name = 1.5}", " in frame (1.5)"},
      {"{__name = true}", ""},
      {"{__name = {}}", ""},
      {"{}", ""},
      {"'menu'", ""},
  };
  for (const Case& c : cases) {
    // The object is passed as the first argument of a dot call, so the annotation depends on the
    // first argument, not on colon syntax.
    ASSERT_TRUE(Run(std::string("local object = ") + c.object + "\n" +
                    "function method(self) local s = trace() return s end\n" +
                    "local s = method(object) return s"))
        << c.object;
    EXPECT_EQ(FirstEntry(lua_tostring(L, -1)), std::string("t:2: in function 'method'") + c.suffix)
        << c.object;
  }
}

TEST_F(LuaTest, TracebackAnnotatesColonCallsAndKeepsPlainEntries) {
  ASSERT_TRUE(
      Run("local menu = {__name = 'menu'}\n"
          "function menu:show() local s = trace() return s end\n"
          "local s = menu:show() return s"));
  EXPECT_EQ(FirstEntry(lua_tostring(L, -1)), "t:2: in function 'show' in frame (menu)");
  // A function called with no arguments gets no annotation. The parentheses around trace() keep
  // only its first result.
  ASSERT_TRUE(
      Run("function plain() return (trace()) end\n"
          "local s = plain() return s"));
  EXPECT_EQ(FirstEntry(lua_tostring(L, -1)), "t:1: in function 'plain'");
}

// An error raised by __index while the name is looked up comes out of trace as an ordinary Lua
// error.
TEST_F(LuaTest, TracebackPassesOnErrorsOfTheNameLookup) {
  EXPECT_EQ(
      Error("local object = setmetatable({}, {__index = function() error('no name', 0) end})\n"
            "function method(self) local s = trace() return s end\n"
            "method(object)"),
      "no name");
}

TEST_F(LuaTest, TracebackShowsNativeLevels) {
  ASSERT_TRUE(
      Run("function f() local s = trace() return s end\n"
          "local ok, s = pcall(f) return s"));
  // pcall appears as a [C] level. f, called through pcall, has no name and shows as <t:1>.
  EXPECT_STREQ(lua_tostring(L, -1),
               "stack traceback:\n\tt:1: in function <t:1>\n\t[C]: in function 'pcall'\n\tt:2: in "
               "main chunk");

  ASSERT_TRUE(Run("function f() local s = trace() return s end", 0));
  // Here pcall itself is called from the host through lua_pcall. The outermost level is then a C
  // level with nothing known about it, shown as "[C]: ?".
  lua_getglobal(L, "pcall");
  lua_getglobal(L, "f");
  // Two results are requested, ok and the traceback, so the traceback is on top of the stack.
  ASSERT_EQ(lua_pcall(L, 1, 2, 0), 0);
  EXPECT_STREQ(lua_tostring(L, -1), "stack traceback:\n\tt:1: in function <t:1>\n\t[C]: ?");
}

TEST_F(LuaTest, StackEntryDescribesOneLevel) {
  ASSERT_TRUE(
      Run("local object = {__name = 'menu'}\n"
          "function g(self, level) local s = entry(level) return s end\n"
          "return g(object, 1), g(object, 2)",
          2));
  // get_stack_entry adds no frame annotation, even though g's first argument has __name 'menu'.
  EXPECT_STREQ(lua_tostring(L, 1), "t:2: in function 'g'");
  EXPECT_STREQ(lua_tostring(L, 2), "t:3: in main chunk");
}

TEST_F(LuaTest, StackEntryBeyondTheStackIsAFailedCheck) {
  SilenceCrashReports();
  LogToFunction(nullptr, false);
  // Level 3 lies beyond g (level 1) and the main chunk (level 2), so the CHECK on lua_getstack
  // fails and the process exits with code 1. The capture sink is removed first so the failure
  // message reaches the output the regex is matched against.
  EXPECT_EXIT(Run("function g() local s = entry(3) return s end g()", 0),
              ::testing::ExitedWithCode(1),
              "Error at core:[0-9]+ - lua_getstack\\(L, level, &ar\\)");
}

}  // namespace
