// The platform library's log: printf-style lines tagged with the source module
// and line, handed to one sink.
#pragma once

#include <string>

using LogSink = void (*)(const std::string& line);

// Hands every finished log line to `sink`. With `also_stderr` the library still
// writes each line to standard error itself.
void LogToFunction(LogSink sink, bool also_stderr);

// One log call site: `__LogfObject(module, line).__Logf(format, ...)`.
// The finished line is "module:line: " followed by the formatted text.
class __LogfObject {
 public:
  __LogfObject(const char* module, int line) : module_(module), line_(line) {}
  void __Logf(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  // Closes a failed check that carries no message of its own.
  void __Logf() const;

 private:
  const char* module_;
  int line_;
};

// Reports a failed library assertion and ends the process abnormally.
[[noreturn]] void __AssertionFailure(const char* module, int line, const char* text);

// Each source file names its module: static const char kLogModule[] = "core";
#define LOGF(...) __LogfObject(kLogModule, __LINE__).__Logf(__VA_ARGS__)
#define VORL_ASSERT(cond) \
  ((cond) ? static_cast<void>(0) : __AssertionFailure(kLogModule, __LINE__, #cond))
