/*
 * Builds the crash dump from the log history and starts the external reporter program with the
 * details of the failure. The report flag, on by default, turns off this whole step.
 */
#include "diag/debug_911_on.h"

#include <fstream>
#include <vector>

#include "config/args.h"
#include "config/util.h"
#include "diag/debug.h"
#include "diag/os.h"

static const char kLogModule[] = "debug_911_on";

namespace {

const char kShortName[] = "tinkerwhorl";
const char kVersion[] = "1.0";
const char kReporterProgram[] = "reporter";

bool report = true;
const FlagDefinition report_flag("report", &report, nullptr, true, "Attempt to report errors");

}  // namespace

std::string WriteDebugDump() {
  const std::string path = CreateTempFile();
  if (path.empty()) return "";
  std::ofstream dump(path, std::ios::out | std::ios::trunc);
  if (!dump) return "";
  for (const std::string& message : GetLogHistory()) {
    // Strips trailing newlines so each entry takes exactly one line; an entry made only of
    // newlines becomes an empty line.
    const std::size_t end = message.find_last_not_of("\r\n");
    dump << message.substr(0, end == std::string::npos ? 0 : end + 1) << '\n';
  }
  dump.close();
  // Checks the stream after closing, so a failed final flush also gives the empty path.
  return dump ? path : "";
}

void ReportCrash(const char* file, int line) {
  if (!report) return;
  const std::string path = WriteDebugDump();
  if (path.empty()) {
    LOGF("Failed to write file, aborting with a vengeance\n");
    return;
  }
  LOGF("Wrote debug dump to %s\n", path.c_str());
  const std::vector<std::string> arguments = {
      kShortName,
      path,
      std::string(kShortName) + "-" + kVersion,
      file,
      StringPrintf("%d", line),
      StringPrintf("%d", GetExeSize()),
  };
  SpawnProcess(kReporterProgram, arguments);
}
