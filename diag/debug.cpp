/*
 * Keeps the debug context stack as a process-wide vector that StackPrinter constructors push and
 * destructors pop, plus a bounded log history. CrashExit prints that stack, hands off to the crash
 * report and terminates. crash_in_progress keeps a failure inside the crash path from running it
 * twice.
 */
#include "diag/debug.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "diag/debug_911_on.h"
#include "diag/os.h"

static const char kLogModule[] = "debug";

namespace {
// A function-local static, so entries made during static initialisation in other files find the
// vector already built.
std::vector<const StackPrinter*>& DbgStack() {
  static std::vector<const StackPrinter*> dbgstack;
  return dbgstack;
}
bool crash_in_progress = false;
bool native_stack_trace = true;
}  // namespace

std::deque<std::string>& GetLogHistory() {
  static std::deque<std::string> history;
  return history;
}

void AppendLogHistory(const std::string& line) {
  std::deque<std::string>& history = GetLogHistory();
  history.push_back(line);
  // Drops the oldest line once the limit is passed, so the dump keeps only the newest lines.
  if (history.size() > kLogHistoryLimit) history.pop_front();
}

void DisableNativeStackTrace() { native_stack_trace = false; }

StackPrinter::StackPrinter() { DbgStack().push_back(this); }

StackPrinter::~StackPrinter() {
  std::vector<const StackPrinter*>& dbgstack = DbgStack();
  // A destruction out of nesting order is a failed check, which prints the stack through
  // CrashExit.
  CHECK(dbgstack.back() == this);
  dbgstack.pop_back();
}

// The base joins the stack first; if the copy throws, its destructor takes the
// entry off again.
StackString::StackString(const std::string& text) : text_(text) {}

void StackString::Print() const { LOGF("  %s", text_.c_str()); }

void PrintDebugStack() {
  const std::vector<const StackPrinter*>& dbgstack = DbgStack();
  for (auto it = dbgstack.rbegin(); it != dbgstack.rend(); ++it) {
    LOGF("Stack entry:\n");
    (*it)->Print();
  }
  LOGF("End of stack\n");
  if (native_stack_trace) PrintNativeStackTrace();
}

void CrashExit(const char* file, int line) {
  if (crash_in_progress) {
    LOGF("Error in crash handling somewhere, terminating extremely abruptly");
  } else {
    crash_in_progress = true;
    PrintDebugStack();
    ReportCrash(file, line);
  }
  TerminateProcess();
}

void StandardAssertionFailure(const char* text, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: Assertion `%s' failed.\n", file, line, text);
  std::fflush(stderr);
  std::abort();
}
