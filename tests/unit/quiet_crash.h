// Death tests in unit tests: the crash exit writes no dump and starts no
// reporter.
#pragma once

void SilenceCrashReports();
