#include "diag/os.h"

#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "config/args.h"
#include "config/parse.h"
#include "config/util.h"
#include "core/initializer.h"
#include "diag/debug.h"

extern char** environ;

static const char kLogModule[] = "os";

namespace {

const char kConfigDirectoryName[] = "Captain Brindle's Wonderful Sideways Tinkerwhorl";
const char kTempFilePrefix[] = "dnd";
const char kAddr2lineFile[] = "addr2linetmp.txt";
const char kCppfiltFile[] = "cppfilttmp.txt";
constexpr int kMaxStackDepth = 18;
// The crash sequence (logging, the dump, starting the reporter) runs on this
// stack after a stack overflow.
constexpr std::size_t kSignalStackSize = 256 * 1024;

bool addr2line = false;
const FlagDefinition addr2line_flag("addr2line", &addr2line, nullptr, false,
                                    "Call addr2line for stack traces");

std::string loc_exename;

const Initializer find_exe_name_initializer(&FindExeName, -100);

}  // namespace

std::string directory_delimiter = "/";

namespace {

void OnSegfault(int) {
  // The crash sequence allocates and writes files; after a fault inside the
  // allocator it could wait forever, so the process ends within seconds anyway.
  alarm(10);
  DisableNativeStackTrace();
  CHECK(0);
}

bool InstallSegfaultHandler() {
  static char signal_stack[kSignalStackSize];
  stack_t stack = {};
  stack.ss_sp = signal_stack;
  stack.ss_size = sizeof signal_stack;
  sigaltstack(&stack, nullptr);
  struct sigaction action = {};
  action.sa_handler = &OnSegfault;
  sigemptyset(&action.sa_mask);
  // Reset before it runs: a fault inside the crash sequence ends the process
  // the default way instead of entering the handler again.
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  return sigaction(SIGSEGV, &action, nullptr) == 0;
}

const bool segfault_handler_installed = InstallSegfaultHandler();

std::string HomeFolder() {
  const char* home = getenv("HOME");
  if (home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

std::string AppDataFolder() {
  const char* config_home = getenv("XDG_CONFIG_HOME");
  if (config_home && *config_home) return config_home;
  return HomeFolder() + "/.config";
}

// The executable with every symbolic link resolved; the name as it is when
// that fails.
std::string ResolvedExePath() {
  char* resolved = realpath(GetExeName().c_str(), nullptr);
  if (!resolved) return GetExeName();
  std::string path = resolved;
  free(resolved);
  return path;
}

// Starts a program from an argument vector, without a shell, with standard
// input from /dev/null and, when `stdout_path` is given, standard output into
// that file. The child starts with no blocked and no caught signals, even when
// the caller is a signal handler. Returns the child's id, or -1.
pid_t StartProgram(const char* path, bool search, char* const argv[], const char* stdout_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (stdout_path) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_path,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int result = search ? posix_spawnp(&pid, path, &actions, &attributes, argv, environ)
                            : posix_spawn(&pid, path, &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result == 0 ? pid : -1;
}

bool ExitedCleanly(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Starts a program that runs on after this process: an intermediate child
// starts it and exits at once, so the program is never left as a zombie of
// ours and no one waits for it. True when the program started.
bool SpawnDetached(const char* path, bool search, char* const argv[]) {
  const pid_t intermediate = fork();
  if (intermediate < 0) return false;
  if (intermediate == 0) _exit(StartProgram(path, search, argv, nullptr) > 0 ? 0 : 127);
  return ExitedCleanly(intermediate);
}

// Runs a tool from the search path with its standard output in `stdout_path`
// and waits for it; true when it exited with code 0.
bool RunTool(const std::vector<std::string>& command, const char* stdout_path) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = StartProgram(argv[0], true, argv.data(), stdout_path);
  return pid > 0 && ExitedCleanly(pid);
}

std::vector<std::string> ReadLines(const char* path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  return lines;
}

// Return addresses of the active calls, innermost first, from the chain of
// saved frame pointers that starts at `frame`. Each frame holds the caller's
// frame pointer and then the return address. The walk stays on this thread's
// stack and moves outward only.
std::vector<std::uintptr_t> CollectReturnAddresses(const void* frame) {
  std::vector<std::uintptr_t> addresses;
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return addresses;
  void* stack_low = nullptr;
  std::size_t stack_size = 0;
  pthread_attr_getstack(&attributes, &stack_low, &stack_size);
  pthread_attr_destroy(&attributes);
  const auto low = reinterpret_cast<std::uintptr_t>(stack_low);
  const std::uintptr_t high = low + stack_size;
  auto fp = reinterpret_cast<std::uintptr_t>(frame);
  while (static_cast<int>(addresses.size()) < kMaxStackDepth) {
    if (fp == 0 || fp < low || fp + 2 * sizeof(std::uintptr_t) > high ||
        fp % sizeof(std::uintptr_t) != 0) {
      break;
    }
    const auto* record = reinterpret_cast<const std::uintptr_t*>(fp);
    const std::uintptr_t next = record[0];
    const std::uintptr_t return_address = record[1];
    if (return_address == 0) break;
    addresses.push_back(return_address);
    if (next <= fp) break;
    fp = next;
  }
  return addresses;
}

// Where the executable lies in memory: the load bias by which its addresses
// are shifted (the load address of a position-independent executable, 0
// otherwise) and its loaded segments.
struct ExecutableImage {
  std::uintptr_t bias = 0;
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> segments;

  bool Contains(std::uintptr_t address) const {
    return std::any_of(segments.begin(), segments.end(), [address](const auto& segment) {
      return address >= segment.first && address < segment.second;
    });
  }
};

ExecutableImage FindExecutableImage() {
  ExecutableImage image;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* found = static_cast<ExecutableImage*>(data);
        found->bias = info->dlpi_addr;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& header = info->dlpi_phdr[i];
          if (header.p_type != PT_LOAD) continue;
          const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
          found->segments.emplace_back(start, start + header.p_memsz);
        }
        return 1;  // the first object listed is the executable
      },
      &image);
  return image;
}

void PrintResolvedStackTrace(const std::vector<std::uintptr_t>& addresses) {
  std::vector<std::string> command = {"addr2line", "-f", "-e", ResolvedExePath()};
  const ExecutableImage image = FindExecutableImage();
  // One byte back from the return address lands in the call instruction, so
  // the line is that of the call. Addresses in shared libraries would name
  // unrelated code of the executable: 0 makes addr2line answer "??".
  for (std::uintptr_t address : addresses) {
    const std::uintptr_t offset = image.Contains(address) ? address - image.bias - 1 : 0;
    command.push_back(StringPrintf("%lx", static_cast<unsigned long>(offset)));
  }
  if (!RunTool(command, kAddr2lineFile)) {
    remove(kAddr2lineFile);
    LOGF("Couldn't call addr2line\n");
    return;
  }
  const std::vector<std::string> lines = ReadLines(kAddr2lineFile);
  remove(kAddr2lineFile);
  std::vector<std::string> names;
  std::vector<std::string> locations;
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    names.push_back(lines[i]);
    locations.push_back(i + 1 < lines.size() ? lines[i + 1] : "");
  }

  command = {"c++filt", "-n", "-s", "gnu-v3"};
  command.insert(command.end(), names.begin(), names.end());
  if (!RunTool(command, kCppfiltFile)) {
    remove(kCppfiltFile);
    LOGF("Couldn't call c++filt\n");
    return;
  }
  const std::vector<std::string> demangled = ReadLines(kCppfiltFile);
  remove(kCppfiltFile);
  for (std::size_t i = 0; i < demangled.size() && i < locations.size(); ++i) {
    const std::string& name = demangled[i];
    LOGF("  %s - %s", locations[i].c_str(), name.c_str() + (!name.empty() && name[0] == '_'));
  }
  LOGF("\n");
}

}  // namespace

void FindExeName(int* argc, char*** argv) {
  CHECK(*argc >= 1);
  struct stat status;
  loc_exename = "/proc/self/exe";
  if (stat(loc_exename.c_str(), &status) != 0) {
    loc_exename = (*argv)[0];
    if (stat(loc_exename.c_str(), &status) != 0) loc_exename += ".exe";
  }
  GetExeSize();
}

std::string GetExeName() { return loc_exename; }

int GetExeSize() {
  CHECK(loc_exename.size());
  struct stat status;
  if (stat(loc_exename.c_str(), &status) != 0) {
    LOGF("Couldn't stat file %s\n", loc_exename.c_str());
    CHECK(0);
  }
  return static_cast<int>(status.st_size);
}

std::string GetConfigDirectory() {
  return AppDataFolder() + directory_delimiter + kConfigDirectoryName + directory_delimiter;
}

std::string GetDesktopDirectory() {
  const char* desktop = getenv("XDG_DESKTOP_DIR");
  std::string path = desktop && *desktop ? desktop : "";
  if (path.empty()) {
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    path = home + "/Desktop";
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

void MakeConfigDirectory() {
  CHECK(directory_delimiter.size() == 1);
  const std::string config = GetConfigDirectory();
  std::string path = config[0] == directory_delimiter[0] ? directory_delimiter : "";
  for (const std::string& piece : Tokenize(config, directory_delimiter)) {
    if (!path.empty()) path += directory_delimiter;
    path += piece;
    MakeDirectory(path);
  }
}

int MakeDirectory(const std::string& path) { return mkdir(path.c_str(), 0755); }

std::string CreateTempFile() {
  const char* folder = getenv("TMPDIR");
  std::string path =
      std::string(folder && *folder ? folder : "/tmp") + "/" + kTempFilePrefix + "XXXXXX";
  const int fd = mkstemp(&path[0]);
  if (fd < 0) return "";
  close(fd);
  return path;
}

void SpawnProcess(const std::string& program, const std::vector<std::string>& params) {
  LOGF("%s\n", program.c_str());
  std::string argh = program;
  for (std::size_t i = 0; i < params.size(); ++i) {
    CHECK(count(params[i].begin(), params[i].end(), '"') == 0);
    argh += " \"" + params[i] + "\"";
  }
  LOGF("%s\n", argh.c_str());

  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& param : params) argv.push_back(const_cast<char*>(param.c_str()));
  argv.push_back(nullptr);
  // The executable's own folder comes before the search path.
  const std::string exe_path = ResolvedExePath();
  const std::size_t slash = exe_path.rfind('/');
  const std::string beside_exe = exe_path.substr(0, slash + 1) + program;
  const bool found_beside_exe = slash != std::string::npos && access(beside_exe.c_str(), X_OK) == 0;
  CHECK(SpawnDetached(found_beside_exe ? beside_exe.c_str() : program.c_str(), !found_beside_exe,
                      argv.data()));
}

void PrintNativeStackTrace() {
  LOGF("Stacktracing (inlined)\n");
  const std::vector<std::uintptr_t> addresses = CollectReturnAddresses(__builtin_frame_address(0));
  if (addr2line) {
    PrintResolvedStackTrace(addresses);
    return;
  }
  for (std::uintptr_t address : addresses) LOGF("  %08lx", static_cast<unsigned long>(address));
  LOGF("\n");
}

void TerminateProcess() { _exit(1); }
