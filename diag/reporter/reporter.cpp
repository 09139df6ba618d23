// The error reporter that a crashing corvane starts. It tells the user what
// happened and where the crash dump lies; the dump stays for a bug report.

#include <cstdio>
#include <string>

#include "vorl/message_box.h"

namespace {

// The crashing program passes exactly these, in this order.
enum Argument { kGame = 1, kDumpPath, kVersionLabel, kSourceFile, kSourceLine, kExeSize, kCount };

}  // namespace

int main(int argc, char** argv) {
  if (argc != kCount) {
    std::fprintf(stderr,
                 "usage: reporter <game> <dump path> <version> <source file> <line> <exe size>\n");
    return 2;
  }
  const std::string title = std::string(argv[kGame]) + " has crashed";
  const std::string text = std::string(argv[kVersionLabel]) + " (" + argv[kGame] +
                           ") stopped at a failure in " + argv[kSourceFile] + ":" +
                           argv[kSourceLine] + ".\nIts recent log is kept in " + argv[kDumpPath] +
                           "\nPlease include that file when you report the problem.\n";
  std::fprintf(stderr, "%s: %s", title.c_str(), text.c_str());
  ShowMessageBox(title, text);
  return 0;
}
