// The crash exit with its dump and reporter, and the operating-system services.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "config/args.h"
#include "diag/debug.h"
#include "diag/debug_911_on.h"
#include "diag/os.h"

// This is the module tag in this file's log and error lines, as in "Error at diag_test:<line>".
static const char kLogModule[] = "diag_test";

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// Every line logged since the last clear, in the order logged.
std::vector<std::string> captured_log;

void TestLogSink(const std::string& line) {
  // The line is also added to the log history, which the dump is written from, so crash dumps in
  // these tests contain what was logged.
  AppendLogHistory(line);
  captured_log.push_back(line);
}

// Matches text that holds every part, each after the one before it.
MATCHER_P(HasInOrder, parts, "has, in this order: " + testing::PrintToString(parts)) {
  // Each search starts just past the previous match, so parts cannot overlap and must appear in
  // the listed order. An empty list of parts always matches.
  std::size_t from = 0;
  for (const std::string& part : parts) {
    from = arg.find(part, from);
    if (from == std::string::npos) return false;
    from += part.size();
  }
  return true;
}

template <typename... Matchers>
testing::Matcher<const std::string&> Output(Matchers... matchers) {
  // Combines all the given matchers into one, for EXPECT_EXIT's output check.
  return AllOf(matchers...);
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps bytes such as '\r' unchanged. A file that cannot be opened reads as an empty
  // string.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // getline drops each '\n'. A last line without a newline is still included, and no empty line is
  // added after a final newline.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Started programs run detached, so their output is waited for.
bool WaitForFile(const fs::path& path) {
  // Polls every 10 ms, up to 2000 times, for about 20 seconds in all.
  for (int i = 0; i < 2000 && !fs::exists(path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return fs::exists(path);
}

void SetFlags(std::vector<std::string> flags) {
  // The argv entries point into `flags`, which stays alive for the whole ParseFlags call. The
  // trailing null is not counted in argc.
  std::vector<char*> argv = {const_cast<char*>("diag_test")};
  for (std::string& flag : flags) argv.push_back(&flag[0]);
  argv.push_back(nullptr);
  int argc = static_cast<int>(argv.size()) - 1;
  char** argv_pointer = argv.data();
  ParseFlags(&argc, &argv_pointer, 0, "");
}

class ScopedEnv {
 public:
  // Remembers whether the variable existed and its old value, so the destructor can restore it or
  // unset it. name_ is kept as a pointer, so the name must outlive the object.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    const char* old = getenv(name);
    had_value_ = old != nullptr;
    if (had_value_) old_value_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_value_) {
      setenv(name_, old_value_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_value_ = false;
  std::string old_value_;
};

// A folder for temporary files and dumps, first on the search path, holding a
// fake reporter. Fake programs write their own path and their arguments, one
// per line, to <folder>/<name>.args.
class DiagTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/diag_test_XXXXXX";
    // mkdtemp fills in the XXXXXX of `pattern` in place, and dir_ is then taken from that
    // filled-in text.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // Putting dir_ first on PATH makes the fake reporter win over any real one, and TMPDIR sends
    // temporary files and dumps into dir_.
    path_.emplace("PATH", dir_.string() + ":" + getenv("PATH"));
    tmpdir_.emplace("TMPDIR", dir_.string());
    WriteRecorder(dir_, "reporter");
    SetFlags({});
    captured_log.clear();
  }
  void TearDown() override {
    SetFlags({});
    // The environment is restored in the reverse order of SetUp before the folder is removed.
    // Removal errors are ignored.
    tmpdir_.reset();
    path_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  void WriteRecorder(const fs::path& folder, const std::string& name) {
    const fs::path script = folder / name;
    // The .args file always goes into dir_, wherever the script itself lives. It is written to a
    // .tmp file and then moved, so WaitForFile never sees a half-written file. $0 records the path
    // the program was started by.
    std::ofstream(script)
        << "#!/bin/sh\n"
        << "out=\"" << (dir_ / name).string() << ".args\"\n"
        << "printf '%s\\n' \"$0\" \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(script, fs::perms::owner_all);
  }

  // The recorded program path and arguments of a started fake program.
  std::vector<std::string> RecordedCall(const std::string& name) {
    const fs::path file = dir_ / (name + ".args");
    // A missing file only fails the expectation, and the result is then empty.
    EXPECT_TRUE(WaitForFile(file)) << name << " was not started";
    return SplitLines(ReadFile(file));
  }

  std::vector<fs::path> Dumps() const {
    std::vector<fs::path> dumps;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      // Dump files are the entries of dir_ whose names start with "dnd".
      if (entry.path().filename().string().rfind("dnd", 0) == 0) dumps.push_back(entry.path());
    }
    return dumps;
  }

  fs::path dir_;
  std::optional<ScopedEnv> path_;
  std::optional<ScopedEnv> tmpdir_;
};

// FailHere sits on the next line, so this is the line number its CHECK reports.
const int kFailLine = __LINE__ + 1;
void FailHere() { CHECK(1 + 1 == 3); }

class FailingPrinter : public StackPrinter {
 public:
  // While an instance is alive, crash output prints it as a stack entry. The failing CHECK then
  // causes a second failure inside crash handling.
  void Print() const override { CHECK(printable_); }

 private:
  bool printable_ = false;
};

// volatile keeps the compiler from knowing the limit. At 512 bytes per frame, 1 << 30 levels is
// far more than the stack can hold, so the recursion overflows first.
volatile int recursion_limit = 1 << 30;
int Recurse(int depth) {
  // The volatile frame, and reading frame[0] after the call returns, keep a real stack frame at
  // every level and rule out a tail call.
  volatile char frame[512];
  frame[depth % sizeof frame] = static_cast<char>(depth);
  if (depth >= recursion_limit) return 0;
  return Recurse(depth + 1) + frame[0];
}

}  // namespace

namespace diag_frames {
// The trace's first entry is the return into this function, just after the
// line of the call.
__attribute__((noinline)) int TraceHere() {
  PrintNativeStackTrace();
  // __LINE__ - 1 is the line of the PrintNativeStackTrace call.
  return __LINE__ - 1;
}
}  // namespace diag_frames

using CrashDeathTest = DiagTest;

TEST_F(CrashDeathTest, FailedCheckLogsInOrderDumpsAndStartsReporter) {
  const std::string error = "Error at diag_test:" + std::to_string(kFailLine) + " - 1 + 1 == 3";
  // The output must show the error, the end of the stack, the inlined trace header and the dump
  // path in that order, along with at least one address line. There must be no stack entries and
  // no second failure.
  EXPECT_EXIT(FailHere(), testing::ExitedWithCode(1),
              Output(HasInOrder(std::vector<std::string>{error + "\n", "End of stack\n",
                                                         "Stacktracing (inlined)\n",
                                                         "Wrote debug dump to " + dir_.string()}),
                     testing::ContainsRegex("\nos:[0-9]+:   [0-9a-f]{8,16}\n"),
                     Not(HasSubstr("Stack entry:")), Not(HasSubstr("Error in crash handling"))));

  const std::vector<std::string> call = RecordedCall("reporter");
  // The recorder writes the program path plus six arguments.
  ASSERT_EQ(call.size(), 7u);
  const std::vector<std::string> arguments(call.begin() + 1, call.end());
  ASSERT_EQ(Dumps().size(), 1u);
  const std::string dump = Dumps()[0].string();
  // The arguments are the program name, the dump path, the name with its version, the failing
  // module, the failing line, and the executable's size.
  EXPECT_EQ(arguments, (std::vector<std::string>{"tinkerwhorl", dump, "tinkerwhorl-1.0",
                                                 "diag_test", std::to_string(kFailLine),
                                                 std::to_string(fs::file_size("/proc/self/exe"))}));

  // The dump ends with the crash's own messages, closed before the message
  // that names it.
  const std::string content = ReadFile(dump);
  EXPECT_THAT(content, HasInOrder(std::vector<std::string>{error + "\n", "End of stack\n",
                                                           "Stacktracing (inlined)\n"}));
  EXPECT_THAT(content, Not(HasSubstr("Wrote debug dump")));
  const std::vector<std::string> lines = SplitLines(content);
  // The dump's last line is an "os:<line>: " log line.
  EXPECT_THAT(lines.back(), testing::MatchesRegex("os:[0-9]+: "));
}

TEST_F(CrashDeathTest, NestedEntriesPrintNewestFirst) {
  auto crash = [] {
    StackString outer("outer entry");
    StackString inner("inner entry");
    FailHere();
  };
  // StackString entries print newest first, so inner comes before outer.
  EXPECT_EXIT(crash(), testing::ExitedWithCode(1),
              Output(HasInOrder(std::vector<std::string>{"Error at", "Stack entry:\n",
                                                         "  inner entry\n", "Stack entry:\n",
                                                         "  outer entry\n", "End of stack\n"})));
}

TEST_F(CrashDeathTest, FailureDuringCrashEndsAbruptlyWithoutDump) {
  auto crash = [] {
    FailingPrinter printer;
    FailHere();
  };
  // The second failure ends the process before "End of stack" is printed and before any dump is
  // written.
  EXPECT_EXIT(crash(), testing::ExitedWithCode(1),
              Output(HasInOrder(std::vector<std::string>{
                         "Error at diag_test:" + std::to_string(kFailLine), "Stack entry:\n",
                         "Error at diag_test:", " - printable_\n",
                         "Error in crash handling somewhere, terminating extremely abruptly"}),
                     Not(HasSubstr("End of stack")), Not(HasSubstr("Wrote debug dump"))));
  EXPECT_TRUE(Dumps().empty());
}

TEST_F(CrashDeathTest, ReportOffWritesNothingAndStartsNothing) {
  auto crash = [] {
    // The flag is set inside the death-test child, so the parent's flags stay untouched.
    SetFlags({"--noreport"});
    FailHere();
  };
  EXPECT_EXIT(crash(), testing::ExitedWithCode(1),
              Output(HasSubstr("End of stack\n"), Not(HasSubstr("Wrote debug dump")),
                     Not(HasSubstr("Failed to write file"))));
  EXPECT_TRUE(Dumps().empty());
  EXPECT_FALSE(fs::exists(dir_ / "reporter.args"));
}

TEST_F(CrashDeathTest, UnwritableDumpIsLoggedAndNothingStarted) {
  // Pointing TMPDIR at a folder that does not exist makes writing the dump fail.
  ScopedEnv missing("TMPDIR", (dir_ / "missing").string());
  EXPECT_EXIT(FailHere(), testing::ExitedWithCode(1),
              Output(HasInOrder(std::vector<std::string>{
                         "End of stack\n", "Failed to write file, aborting with a vengeance\n"}),
                     Not(HasSubstr("Wrote debug dump")), Not(HasSubstr("Error in crash"))));
  EXPECT_FALSE(fs::exists(dir_ / "reporter.args"));
}

TEST_F(CrashDeathTest, SegfaultSkipsNativeTraceAndDumps) {
  // The signal path reports "Error at os:" with 0 as its text and prints no native trace.
  EXPECT_EXIT(raise(SIGSEGV), testing::ExitedWithCode(1),
              Output(HasInOrder(std::vector<std::string>{"Error at os:", " - 0\n", "End of stack\n",
                                                         "Wrote debug dump to"}),
                     Not(HasSubstr("Stacktracing"))));
  const std::vector<std::string> call = RecordedCall("reporter");
  ASSERT_EQ(call.size(), 7u);
  // Entries are the path, the name, the dump, the version and then the module, so index 4 is the
  // module "os".
  EXPECT_EQ(call[4], "os");
}

TEST_F(CrashDeathTest, StackOverflowReachesTheHandler) {
  // The overflow ends the same way as the signal case above, including the dump.
  EXPECT_EXIT(Recurse(0), testing::ExitedWithCode(1),
              Output(HasInOrder(std::vector<std::string>{"Error at os:", " - 0\n", "End of stack\n",
                                                         "Wrote debug dump to"}),
                     Not(HasSubstr("Stacktracing"))));
  EXPECT_EQ(Dumps().size(), 1u);
}

TEST_F(CrashDeathTest, SpawnProcessRefusesDoubleQuotes) {
  // Any parameter containing a double quote fails a CHECK before anything is started.
  EXPECT_EXIT(SpawnProcess("reporter", {"fine", "say \"hi\""}), testing::ExitedWithCode(1),
              Output(HasInOrder(std::vector<std::string>{
                  "Error at os:", " - count(params[i].begin(), params[i].end(), '\"') == 0\n"})));
}

TEST_F(CrashDeathTest, SpawnProcessFailsTheCheckForAMissingProgram) {
  // A program that cannot be started fails a check inside SpawnDetached, and the usual crash dump
  // still follows.
  EXPECT_EXIT(SpawnProcess("diag_test_no_such_program", {}), testing::ExitedWithCode(1),
              Output(HasInOrder(std::vector<std::string>{"Error at os:", "SpawnDetached(",
                                                         "Wrote debug dump to"})));
}

TEST_F(DiagTest, SpawnProcessQuotesTheCommandLineAndPassesArgumentsUnchanged) {
  WriteRecorder(dir_, "recorder");
  SpawnProcess("recorder", {"a", "b c"});
  // The program name is logged alone, then the whole command line with each argument in double
  // quotes. The program itself receives the arguments without quotes.
  EXPECT_THAT(captured_log, testing::Contains(testing::EndsWith(": recorder\n")));
  EXPECT_THAT(captured_log, testing::Contains(testing::EndsWith(": recorder \"a\" \"b c\"\n")));
  EXPECT_EQ(RecordedCall("recorder"),
            (std::vector<std::string>{(dir_ / "recorder").string(), "a", "b c"}));
}

TEST_F(DiagTest, SpawnProcessLooksBesideTheExecutableFirst) {
  const fs::path exe_folder = fs::canonical("/proc/self/exe").parent_path();
  // The process id makes the name unique to this run. The same script is placed both in dir_,
  // which is first on PATH, and beside the executable, and the copy beside the executable must
  // win.
  const std::string name = "diag_test_probe_" + std::to_string(getpid());
  WriteRecorder(dir_, name);
  WriteRecorder(exe_folder, name);
  SpawnProcess(name, {});
  const std::vector<std::string> call = RecordedCall(name);
  // The copy beside the executable is removed right after its call is recorded.
  fs::remove(exe_folder / name);
  EXPECT_EQ(call, std::vector<std::string>{(exe_folder / name).string()});
}

TEST_F(DiagTest, DumpWritesEachMessageAsLinesWithoutTrailingBreaks) {
  GetLogHistory().clear();
  // Trailing "\n" and "\r\n" are stripped from each message while inner breaks are kept. "\n\n"
  // becomes one empty line, and "dos\r\n" becomes "dos".
  for (const char* message : {"plain", "two breaks\n\n", "inner\nbreak\n", "\n\n", "dos\r\n"}) {
    AppendLogHistory(message);
  }
  const std::string path = WriteDebugDump();
  ASSERT_EQ(path.rfind((dir_ / "dnd").string(), 0), 0u) << path;
  EXPECT_EQ(ReadFile(path), "plain\ntwo breaks\ninner\nbreak\n\ndos\n");
}

TEST_F(DiagTest, LogHistoryKeepsTheNewestMessages) {
  GetLogHistory().clear();
  // After kLogHistoryLimit + 1 appends, the oldest message "1" has been dropped and the rest
  // remain in order.
  for (std::size_t i = 1; i <= kLogHistoryLimit + 1; ++i) AppendLogHistory(std::to_string(i));
  EXPECT_EQ(GetLogHistory().size(), kLogHistoryLimit);
  EXPECT_EQ(GetLogHistory().front(), "2");
  EXPECT_EQ(GetLogHistory().back(), std::to_string(kLogHistoryLimit + 1));
}

TEST_F(DiagTest, CreateTempFileMakesNewEmptyFilesWithThePrefix) {
  const std::string first = CreateTempFile();
  const std::string second = CreateTempFile();
  EXPECT_NE(first, second);
  for (const std::string& path : {first, second}) {
    EXPECT_EQ(fs::path(path).parent_path(), dir_);
    EXPECT_EQ(fs::path(path).filename().string().rfind("dnd", 0), 0u) << path;
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
  }
  // When TMPDIR names a folder that does not exist, CreateTempFile returns an empty string.
  ScopedEnv missing("TMPDIR", (dir_ / "missing").string());
  EXPECT_EQ(CreateTempFile(), "");
}

TEST_F(DiagTest, ExecutableIsFoundThroughTheProcLink) {
  EXPECT_EQ(GetExeName(), "/proc/self/exe");
  EXPECT_EQ(GetExeSize(), static_cast<int>(fs::file_size("/proc/self/exe")));
}

TEST_F(DiagTest, ConfigDirectoryIsCreatedWithItsParentsAndAgainHarmlessly) {
  // The parent folders of the base do not exist yet, so creation must make them too. The second
  // call must neither fail nor add anything to the folder.
  const fs::path base = dir_ / "config" / "nested";
  ScopedEnv config_home("XDG_CONFIG_HOME", base.string());
  const std::string expected = base.string() + "/Captain Brindle's Wonderful Sideways Tinkerwhorl/";
  EXPECT_EQ(GetConfigDirectory(), expected);
  MakeConfigDirectory();
  EXPECT_TRUE(fs::is_directory(expected));
  MakeConfigDirectory();
  EXPECT_TRUE(fs::is_directory(expected));
  EXPECT_TRUE(fs::is_empty(expected));
}

TEST_F(DiagTest, FoldersFollowTheUsersSettings) {
  {
    // With no XDG variables set, both folders are derived from HOME.
    ScopedEnv home("HOME", "/home/someone");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DESKTOP_DIR");
    EXPECT_EQ(GetConfigDirectory(),
              "/home/someone/.config/Captain Brindle's Wonderful Sideways Tinkerwhorl/");
    EXPECT_EQ(GetDesktopDirectory(), "/home/someone/Desktop");
  }
  struct Case {
    const char* desktop;
    const char* expected;
  };
  // Trailing slashes are stripped from the desktop folder, but "/" stays as it is.
  const Case cases[] = {{"/data/Desk", "/data/Desk"}, {"/data/Desk//", "/data/Desk"}, {"/", "/"}};
  for (const Case& c : cases) {
    ScopedEnv desktop("XDG_DESKTOP_DIR", c.desktop);
    EXPECT_EQ(GetDesktopDirectory(), c.expected) << c.desktop;
  }
}

TEST_F(DiagTest, NativeTraceWithAddr2linePairsLocationAndDemangledName) {
  const fs::path previous = fs::current_path();
  // The working directory is changed to dir_ so the helper files, checked below, end up there and
  // their removal can be seen.
  fs::current_path(dir_);
  SetFlags({"--addr2line"});
  const int line = diag_frames::TraceHere();
  SetFlags({});
  fs::current_path(previous);

  std::vector<std::string> trace;
  for (const std::string& entry : captured_log) {
    // Only lines after the last inlined trace header count, so trace[0] is the header and trace[1]
    // is the first frame, the return into TraceHere.
    if (entry.find(": Stacktracing (inlined)\n") != std::string::npos) trace.clear();
    trace.push_back(entry);
  }
  ASSERT_GE(trace.size(), 3u);
  EXPECT_THAT(trace[1], AllOf(HasSubstr("diag_test.cpp:" + std::to_string(line)),
                              testing::EndsWith(" - diag_frames::TraceHere()")));
  EXPECT_THAT(trace.back(), testing::MatchesRegex("os:[0-9]+: \n"));
  EXPECT_THAT(captured_log, Not(testing::Contains(HasSubstr("Couldn't call"))));
  EXPECT_FALSE(fs::exists(dir_ / "addr2linetmp.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "cppfilttmp.txt"));
}

TEST_F(DiagTest, NativeTraceStopsWhenAddr2lineCannotRun) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir_);
  SetFlags({"--addr2line"});
  {
    // PATH holds only dir_, which has no addr2line, so the tool cannot be started. The last log
    // line must say so.
    ScopedEnv no_tools("PATH", dir_.string());
    PrintNativeStackTrace();
  }
  fs::current_path(previous);
  ASSERT_FALSE(captured_log.empty());
  EXPECT_THAT(captured_log.back(), testing::EndsWith(": Couldn't call addr2line\n"));
  EXPECT_FALSE(fs::exists(dir_ / "addr2linetmp.txt"));
}

TEST(ReporterTest, ReportsTheCrashOrShowsUsage) {
  struct Case {
    std::string arguments;
    int exit_code;
    std::string output;
  };
  const Case cases[] = {
      {"tinkerwhorl /tmp/dndABC tinkerwhorl-1.0 core 144 5000", 0, "core:144"},
      {"tinkerwhorl /tmp/dndABC", 2, "usage: reporter"},
  };
  for (const Case& c : cases) {
    // The display variables are removed from the reporter's environment, and 2>&1 captures its
    // usage text as well as its normal output.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(REPORTER_PATH) +
                                " " + c.arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.exit_code) << c.arguments;
    EXPECT_THAT(output, HasSubstr(c.output));
    // A full argument list exits with 0 and prints module:line and the dump path. Two arguments
    // print usage and exit with 2.
    if (c.exit_code == 0) {
      EXPECT_THAT(output, HasSubstr("/tmp/dndABC"));
    }
  }
}

int main(int argc, char** argv) {
  // The capture sink is installed before anything else runs, so every line logged, including by
  // flag parsing and the tests, is captured and added to the history.
  LogToFunction(&TestLogSink, true);
  FindExeName(&argc, &argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
