/*
 * Tests for the configuration layer: the stripped-line reader and tokenizer, the key-value object
 * reader, writer and accessors, and the flag parser that reads a settings file and the command
 * line. The flag tests share namespace-scope flag variables, each paired with a source counter
 * that the tests expect to be 0 for a default, 1 for a value from the settings file and 2 for one
 * from the command line. Parse builds a null-terminated argv, writes the per-process settings file
 * when asked, and returns what ParseFlags leaves. Every ParseFlags call restores defaults first,
 * so tests don't leak flag values into each other. Death tests turn off crash reporting in the
 * child, then match the logged check text built by Literal and CheckFailure.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/args.h"
#include "config/parse.h"
#include "core/initializer.h"

namespace {

using Lines = std::vector<std::string>;

// A regular expression matching `text` literally.
std::string Literal(const std::string& text) {
  // Each character from the set gets a backslash before it, so "tok.size() == 2" becomes
  // "tok\.size\(\) == 2" and matches only itself.
  std::string out;
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// What a failed check logs before the crash exit ends the process.
std::string CheckFailure(const std::string& module, const std::string& condition) {
  // The line number is matched as any run of digits, so the expectations don't depend on where the
  // check sits in its module; CheckFailure("parse", "0") matches "Error at parse:57 - 0".
  return "Error at " + module + ":[0-9]+ - " + Literal(condition);
}

// A crash in a death test should neither write a dump nor start the reporter.
void NoCrashReports() {
  // Without a registered report flag, ParseFlags would reject --noreport as an unknown argument
  // and end the child for the wrong reason.
  if (FlagDescriptions().count("report") == 0) return;
  // ParseFlags takes mutable char pointers, so the texts live in local strings whose buffers stay
  // valid for the call.
  std::string prog = "prog", flag = "--noreport";
  char* args[] = {&prog[0], &flag[0], nullptr};
  char** argv = args;
  int argc = 2;
  // An empty settings path means only the command line is read.
  ParseFlags(&argc, &argv, 0, "");
}

// ---------------------------------------------------------------------------
// Line reader and tokenizer

TEST(GetLineStripped, PreparesLinesAndCountsPhysicalOnes) {
  // The input text, the stripped lines expected from it, and the count of physical lines consumed,
  // skipped ones included.
  struct Case {
    std::string input;
    Lines lines;
    int count;
  };
  // Traced: "a\n\n  # c\n b \t# x\n" has four physical lines; the blank and comment-only ones are
  // dropped and " b \t# x" is cut to "b", giving {"a", "b"} and a count of 4.
  const Case cases[] = {
      {"", {}, 0},
      {"#only a comment\n\n   \n", {}, 3},
      {"last line without newline", {"last line without newline"}, 1},
      {"a\n\n  # c\n b \t# x\n", {"a", "b"}, 4},
      {"\r\n\v\f y \r\n", {"y"}, 2},
      {"a#b#c\n#\nkey = value  \n", {"a", "key = value"}, 3},
      {"  inner  space \t\n", {"inner  space"}, 1},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    std::string line;
    Lines lines;
    // GetLineStripped adds to this counter for every physical line it consumes, so it must start
    // at 0 for the expected counts.
    int count = 0;
    while (GetLineStripped(in, line, &count)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.input;
    EXPECT_EQ(count, c.count) << c.input;
    // The loop ends only when the stream fails, which shows the reader stopped at the end of the
    // input.
    EXPECT_TRUE(in.fail());
  }
}

TEST(Tokenize, SplitsAtAnyDelimiterAndDropsEmptyPieces) {
  struct Case {
    std::string text, delimiters;
    Lines pieces;
  };
  // Runs of delimiters yield no empty pieces; only the listed characters split, so the tab
  // survives in "b\tc", and an empty delimiter set returns the text whole.
  const Case cases[] = {
      {"a//b/", "/", {"a", "b"}},
      {"", "/", {}},
      {"///", "/", {}},
      {"/usr/lib/x", "/", {"usr", "lib", "x"}},
      {"a b\tc", " ", {"a", "b\tc"}},
      {"x=y;;z", "=;", {"x", "y", "z"}},
      {"abc", "", {"abc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokenize(c.text, c.delimiters), c.pieces) << c.text;
}

// ---------------------------------------------------------------------------
// Key-value objects

KvData ReadOne(const std::string& text) {
  // A failed read is reported but the object is still returned, so the calling test goes on and
  // shows its own mismatches.
  std::istringstream in(text);
  KvData object;
  EXPECT_TRUE(ReadKvData(in, &object)) << text;
  return object;
}

// Builds a KvData directly, bypassing the reader, for the writer and accessor tests.
KvData Object(const std::string& name, const std::map<std::string, std::string>& kv) {
  KvData object;
  object.name = name;
  object.kv = kv;
  return object;
}

TEST(ReadKvData, HeaderLines) {
  EXPECT_EQ(ReadOne("sprite {\n}\n").name, "sprite");
  // Leading spaces, a run of spaces before the brace and a trailing comment are all accepted in a
  // header.
  EXPECT_EQ(ReadOne("  sprite   {  # note\n}").name, "sprite");
  EXPECT_TRUE(ReadOne("sprite {\n}\n").kv.empty());
}

TEST(ReadKvData, EntryLinesSplitAtEqualSigns) {
  struct Case {
    std::string line, key, value;
  };
  // Spaces around the equals sign stay in key and value; a doubled "=" yields no empty piece;
  // "=key" puts the text in the key; a line without "=" is a key with an empty value; the comment
  // is cut before splitting, so "k=#v" has an empty value.
  const Case cases[] = {
      {"speed = 3", "speed ", " 3"}, {"a==b", "a", "b"}, {"key=", "key", ""}, {"=key", "key", ""},
      {"k=v # note", "k", "v"},      {"k=#v", "k", ""},  {"}}", "}}", ""},    {"flag", "flag", ""},
      {"a b=c d", "a b", "c d"},
  };
  for (const Case& c : cases) {
    // Each entry line is wrapped in a one-entry object named "o".
    KvData object = ReadOne("o {\n" + c.line + "\n}\n");
    EXPECT_EQ(object.kv, (std::map<std::string, std::string>{{c.key, c.value}})) << c.line;
  }
}

TEST(ReadKvData, ClosingLineWithCommentEndsObject) {
  // "} # end" still closes the first object, and the second read continues from the same stream.
  std::istringstream in("o {\na=1\n} # end\np {\n}\n");
  KvData object;
  ASSERT_TRUE(ReadKvData(in, &object));
  EXPECT_EQ(object.kv.size(), 1u);
  // Reading into an object that already holds entries replaces them rather than merging, since p
  // ends up empty.
  ASSERT_TRUE(ReadKvData(in, &object));
  EXPECT_EQ(object.name, "p");
  EXPECT_TRUE(object.kv.empty());
}

TEST(ReadKvData, RepeatedKeysAccumulateInFileOrder) {
  // Three entries for a, the last one bare, yield "1\n2\n", while b, given once, keeps "x" with no
  // newline added.
  KvData object = ReadOne("o {\na=1\nb=x\na=2\na\n}\n");
  EXPECT_EQ(object.kv.at("a"), "1\n2\n");
  EXPECT_EQ(object.kv.at("b"), "x");
}

TEST(ReadKvData, CountersRunAcrossObjectsAndEndOfInputLeavesObjectEmpty) {
  // Physical lines: 1 "# c", 2 "first {", 3 "a=1", 4 empty, 5 "}", 6 "second {", 7 "}", 8 "#
  // tail". The counters receive the header and closing line of each object.
  std::istringstream in("# c\nfirst {\na=1\n\n}\nsecond {\n}\n# tail\n");
  KvData object;
  int linenum = 0, endline = 0;
  ASSERT_TRUE(ReadKvData(in, &object, &linenum, &endline));
  EXPECT_EQ(object.name, "first");
  EXPECT_EQ(linenum, 2);
  EXPECT_EQ(endline, 5);
  ASSERT_TRUE(ReadKvData(in, &object, &linenum, &endline));
  EXPECT_EQ(object.name, "second");
  EXPECT_EQ(linenum, 6);
  EXPECT_EQ(endline, 7);
  // The last read consumes the trailing comment line and finds no object, so both counters end at
  // 8 and the object is cleared.
  EXPECT_FALSE(ReadKvData(in, &object, &linenum, &endline));
  EXPECT_EQ(object.name, "");
  EXPECT_TRUE(object.kv.empty());
  EXPECT_EQ(linenum, 8);
  EXPECT_EQ(endline, 8);
}

TEST(ReadKvData, CommentOnlyInputYieldsNoObject) {
  std::istringstream in("# nothing\n\n   # here\n");
  // Pre-filled so that the test shows a failed read clears a stale name and entries.
  KvData object = Object("stale", {{"k", "v"}});
  EXPECT_FALSE(ReadKvData(in, &object));
  EXPECT_EQ(object.name, "");
  EXPECT_TRUE(object.kv.empty());
}

TEST(ReadKvDataDeathTest, MalformedInputFailsItsCheck) {
  struct Case {
    std::string input, check;
  };
  // A header must split on spaces into exactly a name and "{": "sprite{" and "sprite\t{" are one
  // token and "my sprite {" is three. A missing closing line fails check "0", and two equals signs
  // fail the entry check.
  const Case cases[] = {
      {"sprite{\n}\n", "tok.size() == 2"},
      {"my sprite {\n}\n", "tok.size() == 2"},
      {"sprite\t{\n}\n", "tok.size() == 2"},
      {"sprite [\n}\n", "tok[1] == \"{\""},
      {"o {\na=1\n", "0"},
      {"o {\na=b=c\n}\n", "tok.size() == 1 || tok.size() == 2"},
  };
  for (const Case& c : cases) {
    // The comma operator runs NoCrashReports inside the death-test child, just before the read, so
    // the parent's flags stay untouched.
    EXPECT_EXIT((NoCrashReports(), ReadOne(c.input)), testing::ExitedWithCode(1),
                CheckFailure("parse", c.check))
        << c.input;
  }
}

TEST(ReadKvDataDeathTest, OneCounterAloneFails) {
  // The two counters must be given together or not at all; either one alone ends the process.
  std::istringstream in("o {\n}\n");
  KvData object;
  int counter = 0;
  EXPECT_EXIT((NoCrashReports(), ReadKvData(in, &object, &counter, nullptr)),
              testing::ExitedWithCode(1), CheckFailure("parse", "!linenum == !endline"));
  EXPECT_EXIT((NoCrashReports(), ReadKvData(in, &object, nullptr, &counter)),
              testing::ExitedWithCode(1), CheckFailure("parse", "!linenum == !endline"));
}

TEST(KvDataWriter, WritesHeaderEntriesPerValueLineAndClosingLine) {
  struct Case {
    KvData object;
    std::string text;
  };
  // Entries come out in key order, indented by two spaces, with one key=value line per value line;
  // empty values and empty value lines are skipped, and spaces in keys and values are written as
  // they are.
  const Case cases[] = {
      {Object("name", {}), "name {\n}\n"},
      {Object("enemy", {{"path", "a\nb"}, {"hp", "3"}}),
       "enemy {\n  hp=3\n  path=a\n  path=b\n}\n"},
      {Object("o", {{"empty", ""}, {"k", "v"}}), "o {\n  k=v\n}\n"},
      {Object("o", {{"k", "\nx\n\ny\n"}}), "o {\n  k=x\n  k=y\n}\n"},
      {Object("o", {{"k ", " v ~"}}), "o {\n  k = v ~\n}\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.object.toString(), c.text);
}

TEST(KvDataWriterDeathTest, RefusesValuesThatCannotBeReadBack) {
  struct Case {
    std::string value, check;
  };
  // Values holding "=" or "#", even on a later value line, fail their own checks; a tab, DEL and a
  // UTF-8 sequence fail check "0".
  const Case cases[] = {
      {"a=b", "remu[i][j] != '='"},
      {"a#b", "remu[i][j] != '#'"},
      {"ok\nx=", "remu[i][j] != '='"},
      {"tab\there", "0"},
      {"del\x7f", "0"},
      {"caf\xc3\xa9", "0"},
  };
  for (const Case& c : cases) {
    KvData object = Object("o", {{"k", c.value}});
    EXPECT_EXIT((NoCrashReports(), object.toString()), testing::ExitedWithCode(1),
                CheckFailure("parse", c.check))
        << c.value;
  }
}

TEST(KvDataWriter, ReadsBackWhatItWrote) {
  // Keys and values with spaces next to the "=" survive the round trip, and so do keys like "}}"
  // and values full of punctuation.
  const KvData kept[] = {
      Object("e", {}),
      Object("enemy", {{"hp", "3"}, {"path", "a\nb\nc"}, {"w", " lead space"}, {"k ", "v"}}),
      Object("x_1", {{"}}", "{"}, {"~", "!\"$%&'()*+,-./:;<>?@[\\]^_`{|}~"}}),
  };
  for (const KvData& object : kept) {
    KvData back = ReadOne(object.toString());
    EXPECT_EQ(back.name, object.name);
    EXPECT_EQ(back.kv, object.kv) << object.toString();
  }

  struct Lossy {
    KvData object;
    std::map<std::string, std::string> kv;
  };
  // Losses: an empty value vanishes, an empty value line collapses, and spaces at either end of a
  // line are stripped, so " k" and "v  " come back as "k" and "v".
  const Lossy lossy[] = {
      {Object("o", {{"gone", ""}, {"k", "v"}}), {{"k", "v"}}},
      {Object("o", {{"k", "x\n\ny"}}), {{"k", "x\ny"}}},
      {Object("o", {{" k", "v  "}}), {{"k", "v"}}},
  };
  for (const Lossy& c : lossy) EXPECT_EQ(ReadOne(c.object.toString()).kv, c.kv);
}

TEST(KvData, DebugStringRendersEveryPairOnOneLine) {
  // Quoted name, a colon, then each pair in braces followed by ", ", with newlines kept raw; an
  // object with no entries yields only the name part.
  EXPECT_EQ(Object("enemy", {{"hp", "3"}, {"path", "a\nb"}}).debugString(),
            "\"enemy\" : { \"hp\" -> \"3\" }, { \"path\" -> \"a\nb\" }, ");
  EXPECT_EQ(Object("e", {}).debugString(), "\"e\" : ");
}

TEST(KvData, ReadRemovesGetAndPeekLeaveAlone) {
  KvData object = Object("o", {{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(object.get("a"), "1");
  // get returns a reference into kv itself, which the address comparison confirms.
  EXPECT_EQ(&object.get("a"), &object.kv.at("a"));
  EXPECT_EQ(object.peek("b"), "2");
  // peek answers an absent key with a placeholder text instead of failing.
  EXPECT_EQ(object.peek("zz"), "(missing key zz)");
  EXPECT_EQ(object.kv.size(), 2u);

  // read removes each key it returns, so isDone turns true only after both keys are read, and
  // checkDone then passes.
  EXPECT_EQ(object.read("a"), "1");
  EXPECT_FALSE(object.isDone());
  EXPECT_EQ(object.read("b"), "2");
  EXPECT_TRUE(object.isDone());
  object.checkDone();
}

TEST(KvDataDeathTest, AbsentKeysAndLeftoversFail) {
  KvData object = Object("o", {{"a", "1"}});
  // read and get fail differently on an absent key: get's message includes the whole object as the
  // writer prints it.
  EXPECT_EXIT((NoCrashReports(), object.read("zz")), testing::ExitedWithCode(1),
              Literal("Failed to read key \"zz\" in object \"o\"") + ".*" +
                  CheckFailure("parse", "kv.count(key) == 1"));
  EXPECT_EXIT((NoCrashReports(), object.get("zz")), testing::ExitedWithCode(1),
              Literal("Couldn't find key zz in kvdata o {\n  a=1\n}\n") + ".*" +
                  CheckFailure("parse", "kv.count(key)"));
  EXPECT_EXIT((NoCrashReports(), object.checkDone()), testing::ExitedWithCode(1),
              CheckFailure("parse", "isDone()"));
}

// ---------------------------------------------------------------------------
// Flags

bool test_bool;
int test_bool_source;
// The flag names differ in dashes, underscores and case; FlagDescriptions shows they are all
// matched by canonical name.
const FlagDefinition test_bool_flag("test-bool", &test_bool, &test_bool_source, false,
                                    "A bool for tests");
int test_int;
int test_int_source;
const FlagDefinition test_int_flag("test_int", &test_int, &test_int_source, 7, "An int for tests");
float test_float;
int test_float_source;
const FlagDefinition test_float_flag("TestFloat", &test_float, &test_float_source, 1.5f,
                                     "A float for tests");
std::string test_string;
int test_string_source;
const FlagDefinition test_string_flag("test-string", &test_string, &test_string_source, "dflt",
                                      "A string for tests");
std::string notify;
int notify_source;
// A string flag whose name begins with "no", for the negation-prefix tests.
const FlagDefinition notify_flag("notify", &notify, &notify_source, "", "Begins with no");

// A later definition under the same canonical name replaces the earlier one.
int shadowed_int;
bool shadowed_bool;
int shadowed_source;
// "sha-dowed" canonicalises to "shadowed" too, so the bool definition replaces the int one; both
// use the same source counter.
const FlagDefinition shadowed_first("Shadowed", &shadowed_int, &shadowed_source, 1, "first");
const FlagDefinition shadowed_second("sha-dowed", &shadowed_bool, &shadowed_source, false,
                                     "second");

int null_source;
// Flags with no storage, so that setting each of them trips its link check in the death test.
const FlagDefinition null_bool("nullbool", static_cast<bool*>(nullptr), &null_source, false, "");
const FlagDefinition null_int("nullint", static_cast<int*>(nullptr), &null_source, 0, "");
const FlagDefinition null_float("nullfloat", static_cast<float*>(nullptr), &null_source, 0.f, "");
const FlagDefinition null_string("nullstring", static_cast<std::string*>(nullptr), &null_source, "",
                                 "");

bool HasReportFlag() { return FlagDescriptions().count("report") == 1; }

// One settings file per test process, so that tests may run in parallel;
// removed when the process ends (death-test children end without cleaning up).
struct SettingsFile {
  // The process id keeps parallel test processes from writing the same file.
  const std::string path = testing::TempDir() + "config_test_settings_" + std::to_string(getpid());
  ~SettingsFile() { std::remove(path.c_str()); }
};
const SettingsFile settings_file;

// Runs ParseFlags on "prog" and `args`, with the settings file holding
// `settings` (no settings file when absent), and returns the argument vector left.
Lines Parse(const Lines* settings, const Lines& args, int first = 0) {
  std::string path;
  if (settings) {
    path = settings_file.path;
    std::ofstream out(path);
    for (const std::string& line : *settings) out << line << "\n";
  }
  // storage owns the texts and argv points into their buffers, ending with a null pointer as a C
  // argv does.
  std::vector<std::string> storage = {"prog"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : storage) argv.push_back(&arg[0]);
  argv.push_back(nullptr);
  int argc = static_cast<int>(storage.size());
  char** argv_ptr = argv.data();
  // ParseFlags may lower argc and move argv_ptr, so the result is read through both updated
  // values.
  ParseFlags(&argc, &argv_ptr, first, path);
  EXPECT_EQ(argv_ptr[argc], nullptr);
  return Lines(argv_ptr, argv_ptr + argc);
}

Lines ParseArgs(const Lines& args) { return Parse(nullptr, args); }
Lines ParseSettings(const Lines& settings) { return Parse(&settings, {}); }

// A crash in a death test should neither write a dump nor start the reporter.
Lines Quiet(Lines settings) {
  // "noreport" needs no dashes because settings lines take flag text without them.
  if (HasReportFlag()) settings.insert(settings.begin(), "noreport");
  return settings;
}

void ExpectDefaults() {
  EXPECT_FALSE(test_bool);
  EXPECT_EQ(test_int, 7);
  EXPECT_EQ(test_float, 1.5f);
  EXPECT_EQ(test_string, "dflt");
  // 0 shows that no source overrode the default.
  for (int source : {test_bool_source, test_int_source, test_float_source, test_string_source})
    EXPECT_EQ(source, 0);
}

TEST(CanonicalFlagName, KeepsLowerCasedLettersOnly) {
  // Only letters are kept, lowercased: digits, punctuation and the bytes of "\xc3\x84" are
  // dropped, so "\xc3\x84X" gives "x".
  const std::pair<std::string, std::string> cases[] = {
      {"addr2line", "addrline"}, {"Addr-2-Line", "addrline"}, {"a_B.c9 D=", "abcd"}, {"", ""},
      {"\xc3\x84X", "x"},        {"--report", "report"},
  };
  for (const auto& c : cases) EXPECT_EQ(CanonicalFlagName(c.first), c.second);
}

TEST(FlagDescriptions, ListsEveryFlagUnderItsCanonicalName) {
  const std::map<std::string, std::string> descriptions = FlagDescriptions();
  EXPECT_EQ(descriptions.at("testbool"), "A bool for tests");
  EXPECT_EQ(descriptions.at("testint"), "An int for tests");
  EXPECT_EQ(descriptions.at("testfloat"), "A float for tests");
  EXPECT_EQ(descriptions.at("teststring"), "A string for tests");
  // The description of the later definition is listed under the shared canonical name.
  EXPECT_EQ(descriptions.at("shadowed"), "second");
  EXPECT_EQ(descriptions.count("test-bool"), 0u);
}

TEST(ParseFlags, NoSettingsAndNoArgumentsGiveDefaults) {
  // The first call sets every flag and the second, with nothing, brings them all back to their
  // defaults.
  ParseArgs({"--test-bool", "--test-int=1", "--test-float=2", "--test-string=x", "--shadowed"});
  ParseArgs({});
  ExpectDefaults();
  EXPECT_FALSE(shadowed_bool);
  EXPECT_EQ(shadowed_source, 0);

  int argc = 1;
  char prog[] = "prog";
  char* args[] = {prog, nullptr};
  char** argv = args;
  // A settings path that does not exist is not an error; defaults result and argc is unchanged.
  ParseFlags(&argc, &argv, 0, testing::TempDir() + "no/such/settings");
  ExpectDefaults();
  EXPECT_EQ(argc, 1);
}

TEST(ParseFlags, DiagnosticsFlagsAreRegisteredUnderTheirCanonicalNames) {
  if (!HasReportFlag()) GTEST_SKIP() << "the diagnostics flags are not linked in";
  // All four are consumed, leaving only "prog": dashed and mixed-case spellings match the
  // canonical names.
  EXPECT_EQ(ParseArgs({"--report=false", "--Addr-2-Line", "--noreport", "--ADDR2LINE=false"}),
            Lines{"prog"});
  EXPECT_EQ(FlagDescriptions().at("report"), "Attempt to report errors");
  EXPECT_EQ(FlagDescriptions().at("addrline"), "Call addr2line for stack traces");
}

TEST(ParseFlags, BoolTextForms) {
  struct Case {
    std::string text;
    bool value;
  };
  // A "no" prefix negates in any case, even without a dash after it; the text with "#" works only
  // in the settings file, where comments are cut.
  const Case cases[] = {
      {"test-bool", true},      {"test-bool=true", true},  {"test-bool=false", false},
      {"notest-bool", false},   {"NoTest-Bool", false},    {"nOtestbool", false},
      {"TEST_BOOL=true", true}, {"t-e-s-t-b-o-o-l", true}, {"test-bool # on", true},
  };
  // Each text must override an earlier entry of the opposite value, in the
  // settings file and on the command line alike.
  for (const Case& c : cases) {
    const std::string opposite = c.value ? "test-bool=false" : "test-bool=true";
    // On the command line the comment text would be part of the flag, so only the settings file
    // tries it.
    if (c.text.find('#') == std::string::npos) {
      ParseArgs({"--" + opposite, "--" + c.text});
      EXPECT_EQ(test_bool, c.value) << c.text;
      EXPECT_EQ(test_bool_source, 2) << c.text;
    }
    ParseSettings({opposite, c.text});
    EXPECT_EQ(test_bool, c.value) << c.text;
    EXPECT_EQ(test_bool_source, 1) << c.text;
  }
}

TEST(ParseFlags, ValueTextForms) {
  struct Case {
    std::string value;
    std::string as_string;
    int as_int;
    float as_float;
  };
  // Traced: "  -12abc" gives -12 for both numbers; "3.75e1x" gives 3 as int and 37.5 as float;
  // "0x10" gives 0 for both; "99999999999" saturates the int at 2147483647.
  const Case cases[] = {
      {"true", "true", 0, 0},
      {"false", "false", 0, 0},
      {"42", "42", 42, 42},
      {"", "", 0, 0},
      {"  -12abc", "  -12abc", -12, -12},
      {"+7", "+7", 7, 7},
      {"3.75e1x", "3.75e1x", 3, 37.5f},
      {".5", ".5", 0, 0.5f},
      {"0x10", "0x10", 0, 0},
      {"a=b", "a=b", 0, 0},
      {"99999999999", "99999999999", 2147483647, 99999999999.f},
  };
  for (const Case& c : cases) {
    ParseArgs({"--test-string=" + c.value, "--test-int=" + c.value, "--test-float=" + c.value});
    EXPECT_EQ(test_string, c.as_string) << c.value;
    EXPECT_EQ(test_int, c.as_int) << c.value;
    EXPECT_EQ(test_float, c.as_float) << c.value;
    for (int source : {test_string_source, test_int_source, test_float_source})
      EXPECT_EQ(source, 2) << c.value;
  }
}

TEST(ParseFlags, CommandLineWinsOverSettingsFile) {
  // Settings lines apply in order, so the second test-int, 6, wins.
  const Lines settings = {"test-int=5", "test-string=from settings", "test-float=2.5",
                          "test-int=6"};
  Parse(&settings, {"--test-string=from args"});
  EXPECT_EQ(test_int, 6);
  EXPECT_EQ(test_int_source, 1);
  EXPECT_EQ(test_float, 2.5f);
  EXPECT_EQ(test_float_source, 1);
  EXPECT_EQ(test_string, "from args");
  EXPECT_EQ(test_string_source, 2);
  EXPECT_FALSE(test_bool);
  EXPECT_EQ(test_bool_source, 0);

  // Settings lines may carry the dashes of the command line.
  ParseSettings({"--test-bool"});
  EXPECT_TRUE(test_bool);
}

TEST(ParseFlags, NegationNeedsTheVeryFirstTwoLetters) {
  // "n-otify" does not begin with "no", so it is not a negation; it canonicalises to "notify" and
  // sets that flag.
  ParseArgs({"--n-otify=reached"});
  EXPECT_EQ(notify, "reached");
  EXPECT_EQ(notify_source, 2);
  // "shadowed" is now the bool flag, so a bare --shadowed sets it.
  ParseArgs({"--shadowed"});
  EXPECT_TRUE(shadowed_bool);
  EXPECT_EQ(shadowed_int, 0);  // its definition was replaced, so nothing sets it
}

TEST(ParseFlags, TakesFlagsUpToTheFirstOtherArgument) {
  struct Case {
    Lines args;
    int first;
    Lines left;
  };
  // Parsing stops at the first argument that is not a "--" flag, a single-dash one included; first
  // counts arguments after "prog" left in place before parsing starts.
  const Case cases[] = {
      {{}, 0, {"prog"}},
      {{"--test-int=3", "--test-bool"}, 0, {"prog"}},
      {{"--test-bool=false", "extra", "--test-int=3"}, 0, {"prog", "extra", "--test-int=3"}},
      {{"-x", "--test-int=3"}, 0, {"prog", "-x", "--test-int=3"}},
      {{"sub", "--test-bool", "x", "--y"}, 1, {"prog", "sub", "x", "--y"}},
      {{"sub"}, 1, {"prog", "sub"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(nullptr, c.args, c.first), c.left);

  if (!HasReportFlag()) GTEST_SKIP() << "the diagnostics flags are not linked in";
  EXPECT_EQ(ParseArgs({"--report=false", "extra", "--addr2line"}),
            (Lines{"prog", "extra", "--addr2line"}));
}

TEST(ParseFlags, RunsAsTheStartupInitializerWithTheStoredSettingsFile) {
  // The stored settings path is what RunInitializers hands to ParseFlags; it is cleared afterwards
  // so later initializer runs read no file.
  std::ofstream(settings_file.path) << "test-int=9\n";
  SetSettingsFile(settings_file.path);
  std::string prog = "prog", flag = "--test-bool", rest = "rest";
  char* args[] = {&prog[0], &flag[0], &rest[0], nullptr};
  char** argv = args;
  int argc = 3;
  RunInitializers(&argc, &argv);
  SetSettingsFile("");
  EXPECT_EQ(test_int, 9);
  EXPECT_EQ(test_int_source, 1);
  EXPECT_TRUE(test_bool);
  EXPECT_EQ(test_bool_source, 2);
  // The consumed flag is removed and "rest" moves to argv[1], still followed by a null pointer.
  ASSERT_EQ(argc, 2);
  EXPECT_EQ(argv[1], rest);
  EXPECT_EQ(argv[2], nullptr);
}

TEST(ParseFlagsDeathTest, BadFlagTextsFailTheirChecks) {
  // The check text logged when a bool gets a value other than exactly "true" or "false"; "TRUE"
  // fails because the comparison is case-sensitive.
  const std::string bool_value = "!eq || string(eq) == \"true\" || string(eq) == \"false\"";
  struct Case {
    std::string text, check;
  };
  // A negated bool may take no value at all; non-bool flags need a value and cannot be negated;
  // the no-storage flags trip their link checks.
  const Case cases[] = {
      {"test-bool=other", bool_value},
      {"test-bool=TRUE", bool_value},
      {"test-bool=", bool_value},
      {"notest-bool=other", bool_value},
      {"notest-bool=false", "!eq || !isBoolNo"},
      {"notest-bool=true", "!eq || !isBoolNo"},
      {"test-int", "!isBoolNo && eq"},
      {"notest-int", "!isBoolNo && eq"},
      {"notest-int=5", "!isBoolNo && eq"},
      {"test-float", "!isBoolNo && eq"},
      {"notest-float=1", "!isBoolNo && eq"},
      {"test-string", "!isBoolNo && eq"},
      {"notest-string=x", "!isBoolNo && eq"},
      {"nullbool", "ld.bool_link"},
      {"nullint=1", "ld.int_link"},
      {"nullfloat=1", "ld.float_link"},
      {"nullstring=x", "ld.str_link"},
  };
  const Lines quiet = Quiet({});
  for (const Case& c : cases) {
    // Each text is tried on the command line and in the settings file, and both must fail the same
    // check.
    EXPECT_EXIT(Parse(&quiet, {"--" + c.text}), testing::ExitedWithCode(1),
                CheckFailure("args", c.check))
        << c.text;
    const Lines settings = Quiet({c.text});
    EXPECT_EXIT(Parse(&settings, {}), testing::ExitedWithCode(1), CheckFailure("args", c.check))
        << c.text;
  }
}

TEST(ParseFlagsDeathTest, UnknownFlagIsNamedThenFails) {
  struct Case {
    std::string text, named;
  };
  // The logged name is the text after "--" and any "no" prefix, so "--notify=abc" names "tify=abc"
  // and "--no" names nothing.
  const Case cases[] = {
      {"--bogus", "bogus"}, {"--notify=abc", "tify=abc"},       {"--", ""}, {"--no", ""},
      {"--n", "n"},         {"--test-boolx=1", "test-boolx=1"},
  };
  const Lines quiet = Quiet({});
  for (const Case& c : cases) {
    EXPECT_EXIT(Parse(&quiet, {c.text}), testing::ExitedWithCode(1),
                Literal("Invalid commandline argument " + c.named + "\n") + ".*" +
                    CheckFailure("args", "0"))
        << c.text;
  }
  // The negation prefix counts only at the very start of the text.
  const Lines settings = Quiet({"--notest-bool"});
  // In a settings line the dashes come before "no", so the prefix is not seen and the whole text
  // is named as the unknown argument.
  EXPECT_EXIT(
      Parse(&settings, {}), testing::ExitedWithCode(1),
      Literal("Invalid commandline argument --notest-bool\n") + ".*" + CheckFailure("args", "0"));
}

}  // namespace
