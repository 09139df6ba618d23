/*
 * Puts the flag parser through a startup command line carrying the no-report flag.
 */
#include "tests/unit/quiet_crash.h"

#include "config/args.h"

void SilenceCrashReports() {
  // The arguments are writable arrays rather than string literals because argv elements are char*
  // and the parser gets the address of argv itself.
  char program[] = "test";
  char flag[] = "--noreport";
  char* args[] = {program, flag, nullptr};
  int argc = 2;
  char** argv = args;
  ParseFlags(&argc, &argv, 0, "");
}
