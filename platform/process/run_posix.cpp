// Programs started with posix_spawnp and an argument vector, so no argument is ever parsed by a
// shell, and the interrupt keys that reach every program of the terminal's foreground. The user's
// own command line for the game goes to sh, which is what it is written for.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/process/process.h"

extern char** environ;  // POSIX: this program's environment, handed on unchanged

namespace dos::process {

namespace {

// A caught signal goes back to its default action in every program started, as the shell's trap
// does it; an ignored one would stay ignored there.
void OnInterrupt(int) {}

RunResult WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // What a shell reports for a program it has lost.
    if (errno != EINTR) return {127, {}};
  }
  if (!WIFSIGNALED(status)) return {WEXITSTATUS(status), {}};
  return {128 + WTERMSIG(status), {}, WTERMSIG(status)};
}

}  // namespace

// The directory a program starts in, for the time of its start: posix_spawn has no portable way
// to give the child another one, so this process goes there and back by a descriptor of where it
// was, which no rename of the path on the way can mislead.
class StartDirectory {
 public:
  explicit StartDirectory(const std::string& dir) {
    if (dir.empty()) return;
    back_ = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (back_ < 0 || chdir(dir.c_str()) != 0) error_ = errno;
  }
  ~StartDirectory() {
    if (back_ < 0) return;
    // Nothing better is left to do if the way back fails, and the lock holds the game's directory.
    static_cast<void>(fchdir(back_));
    close(back_);
  }
  StartDirectory(const StartDirectory&) = delete;
  StartDirectory& operator=(const StartDirectory&) = delete;
  [[nodiscard]] int error() const { return error_; }

 private:
  int back_ = -1;
  int error_ = 0;
};

RunResult Run(const std::vector<std::string>& argv, const std::string& startIn) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int error = 0;
  {
    const StartDirectory start(startIn);
    error = start.error();
    if (error == 0) error = argv.empty() ? ENOENT : posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  }
  if (error != 0) return {error == ENOENT || error == ENOTDIR ? 127 : 126, std::strerror(error)};
  return WaitFor(pid);
}

RunResult RunCommandLine(const std::string& command) { return Run({"sh", "-c", command}); }

void OutliveInterrupts() {
  for (const int signal : {SIGINT, SIGQUIT}) {
    struct sigaction previous {};
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the key ends a wait for Enter, as it did in the shell's read. The wait for
    // a program goes on by itself.
    action.sa_flags = 0;
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace dos::process
