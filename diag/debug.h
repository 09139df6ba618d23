// Failed checks, the debug context stack, the log history and the crash exit.
#pragma once

#include <deque>
#include <string>

#include "vorl/log.h"

// Ends the process after printing the context stack and writing the crash
// dump. A second entry while a crash is handled ends it at once.
[[noreturn]] void CrashExit(const char* file, int line);

// Prints the context stack, newest first, then the native stack trace while
// it is switched on.
void PrintDebugStack();

// The most recent log lines, oldest first; at most kLogHistoryLimit.
std::deque<std::string>& GetLogHistory();
constexpr std::size_t kLogHistoryLimit = 10000;
void AppendLogHistory(const std::string& line);

// Turned off by the segmentation-fault handler, whose stack can't be walked.
void DisableNativeStackTrace();

// An entry of the debug context stack: describes what the program is doing.
// Entries are created and destroyed in nested order, as scoped objects.
class StackPrinter {
 public:
  StackPrinter();
  virtual void Print() const = 0;
  virtual ~StackPrinter();
  StackPrinter(const StackPrinter&) = delete;
  StackPrinter& operator=(const StackPrinter&) = delete;
};

class StackString : public StackPrinter {
 public:
  explicit StackString(const std::string& text);
  void Print() const override;

 private:
  std::string text_;
};

// The failed-check steps: the "Error at" line, the message (or the
// argument-less log call), then the crash exit.
#define CHECK(cond)                                                      \
  do {                                                                   \
    if (!(cond)) {                                                       \
      __LogfObject(kLogModule, __LINE__)                                 \
          .__Logf("Error at %s:%d - %s\n", kLogModule, __LINE__, #cond); \
      __LogfObject(kLogModule, __LINE__).__Logf();                       \
      CrashExit(kLogModule, __LINE__);                                   \
    }                                                                    \
  } while (0)

#define CHECK_MSG(cond, ...)                                             \
  do {                                                                   \
    if (!(cond)) {                                                       \
      __LogfObject(kLogModule, __LINE__)                                 \
          .__Logf("Error at %s:%d - %s\n", kLogModule, __LINE__, #cond); \
      __LogfObject(kLogModule, __LINE__).__Logf(__VA_ARGS__);            \
      CrashExit(kLogModule, __LINE__);                                   \
    }                                                                    \
  } while (0)

// The C runtime's assertion, kept in every build type: reports the condition
// and aborts without the crash exit.
[[noreturn]] void StandardAssertionFailure(const char* text, const char* file, int line);
#define HARD_ASSERT(cond) \
  ((cond) ? static_cast<void>(0) : StandardAssertionFailure(#cond, kLogModule, __LINE__))
