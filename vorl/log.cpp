/*
 * Formats each log call into a "module:line: " tagged string and hands it to the sink set by
 * LogToFunction, to standard error, or to both. An assertion failure logs its check through the
 * same path and then aborts.
 */
#include "vorl/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

LogSink g_sink = nullptr;
bool g_also_stderr = false;

std::string Tag(const char* module, int line) {
  return std::string(module) + ":" + std::to_string(line) + ": ";
}

void Emit(const std::string& line) {
  // Standard error is the fallback when no sink is set.
  if (g_sink == nullptr || g_also_stderr) {
    std::fputs(line.c_str(), stderr);
    // One call is one line on the terminal, whether or not it ended in "\n".
    if (line.empty() || line.back() != '\n') std::fputc('\n', stderr);
  }
  if (g_sink != nullptr) g_sink(line);
}

}  // namespace

void LogToFunction(LogSink sink, bool also_stderr) {
  g_sink = sink;
  g_also_stderr = also_stderr;
}

void __LogfObject::__Logf(const char* format, ...) const {
  std::string line = Tag(module_, line_);
  const std::size_t prefix = line.size();
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  // A null-buffer vsnprintf call only measures the text, and it uses a copy of the arguments
  // because args can be consumed once; a length of zero or less leaves just the tag.
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length > 0) {
    // One extra byte holds vsnprintf's terminating null, which is trimmed off afterwards.
    line.resize(prefix + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(&line[prefix], static_cast<std::size_t>(length) + 1, format, args);
    line.resize(prefix + static_cast<std::size_t>(length));
  }
  va_end(args);
  Emit(line);
}

void __LogfObject::__Logf() const { Emit(Tag(module_, line_)); }

void __AssertionFailure(const char* module, int line, const char* text) {
  __LogfObject(module, line).__Logf("Assertion failed at %s:%d - %s\n", module, line, text);
  std::abort();
}
