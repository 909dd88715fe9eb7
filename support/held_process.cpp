#include "support/held_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace support {

namespace {

std::array<int, 2> MakePipe() {
  std::array<int, 2> fds{};
  if (pipe(fds.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  return fds;
}

}  // namespace

HeldProcess::HeldProcess(const std::vector<std::string>& argv, const std::string& dir) {
  if (argv.empty()) throw std::invalid_argument("HeldProcess: empty argv");
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const std::array<int, 2> in = MakePipe();
  const std::array<int, 2> out = MakePipe();
  pid_ = fork();
  if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid_ == 0) {
    // Only calls that are safe between a fork and an exec.
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    for (const int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    if (chdir(dir.c_str()) == 0) execv(args[0], args.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  char c = 0;
  ssize_t got = 0;
  while ((got = read(out[0], &c, 1)) == 1 || (got < 0 && errno == EINTR)) {
    if (got == 1 && c == '\n') break;
  }
  close(out[0]);
  if (got != 1) {
    Stop();
    throw std::runtime_error(argv[0] + " ended before its first line");
  }
}

HeldProcess::~HeldProcess() { Stop(); }

void HeldProcess::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (input_ >= 0) close(input_);
  pid_ = -1;
  input_ = -1;
}

}  // namespace support
