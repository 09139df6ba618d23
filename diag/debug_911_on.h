// The crash dump and the error reporter.
#pragma once

#include <string>

// Writes the log history to a new temporary file; its path, or "" on failure.
std::string WriteDebugDump();
// Writes the dump and starts the reporter, unless the flag "report" is off.
void ReportCrash(const char* file, int line);
