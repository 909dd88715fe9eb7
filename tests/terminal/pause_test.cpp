// A pause of the terminal console lasts its whole time, and goes on reading the terminal while it
// runs: what is typed meanwhile is decoded as it comes, so that a lone ESC whose escape delay has
// passed is the Esc key when the pause ends, as the keyboard interrupt filled the BIOS buffer
// during any pause. Each run is a child process on a pseudo-terminal of its own, which the
// console takes as the program's terminal.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/dos/keyboard.h"
#include "platform/dos/runtime.h"
#include "platform/terminal/terminal_console.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Paused {
  long lastedMs = 0;
  std::string keys;  // the keyboard buffer as the pause left it, a byte each
  int paintings = 0;  // of the whole screen: the first frame, and once for each resize after it
};

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// In the child: the console takes the terminal with its first frame and pauses; then what the
// pause left in the keyboard buffer, and how long it took, go to `results`.
[[noreturn]] void PauseInChild(int terminal, int results, int ms) {
  ::dup2(terminal, STDIN_FILENO);
  ::dup2(terminal, STDOUT_FILENO);
  ::unsetenv("ESCDELAY");  // the default delay, 50 ms
  dos::TerminalConsole console;
  dos::StartRuntime(console, {});
  console.Present();
  const Clock::time_point start = Clock::now();
  console.Sleep(ms);
  const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  std::string report = std::to_string(lasted.count()) + " ";
  while (dos::KeyBuffered()) report += static_cast<char>(dos::ReadKey());
  WriteAll(results, report);
  // No destructor, no exit handler: the terminal goes with the test's side of it.
  ::_exit(0);
}

// `typed` waits in the terminal before the console takes it. With `resizes`, the window changes
// its size every 10 ms until the child has ended, and the child gets SIGWINCH for each change.
Paused RunPause(std::string_view typed, int ms, bool resizes) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) throw std::runtime_error("posix_openpt");
  const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  std::array<int, 2> results{};
  if (terminal < 0 || ::pipe(results.data()) != 0) throw std::runtime_error("the terminal's side");
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  ::ioctl(master, TIOCSWINSZ, &size);
  WriteAll(master, typed);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    ::close(master);
    ::close(results[0]);
    PauseInChild(terminal, results[1], ms);
  }
  ::close(terminal);
  ::close(results[1]);

  // Whatever the child draws is read, so that it never waits on a full terminal, until it has
  // closed its side; a child that pauses for ever is ended, and fails the run.
  std::string output;
  const Clock::time_point giveUp = Clock::now() + 10s;
  Clock::time_point nextResize = Clock::now();
  for (;;) {
    if (Clock::now() > giveUp) ::kill(child, SIGKILL);
    if (resizes && Clock::now() >= nextResize) {
      size.ws_row = size.ws_row == 25 ? 30 : 25;
      ::ioctl(master, TIOCSWINSZ, &size);
      ::kill(child, SIGWINCH);
      nextResize += 10ms;
    }
    pollfd readable{master, POLLIN, 0};
    if (::poll(&readable, 1, 5) <= 0) continue;
    std::array<char, 4096> buffer{};
    const ssize_t count = ::read(master, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    output.append(buffer.data(), static_cast<std::size_t>(count));
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  std::string report;
  std::array<char, 256> buffer{};
  for (ssize_t count = 0; (count = ::read(results[0], buffer.data(), buffer.size())) > 0;) {
    report.append(buffer.data(), static_cast<std::size_t>(count));
  }
  ::close(results[0]);
  ::close(master);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.find(' ') == std::string::npos) {
    throw std::runtime_error("the paused child failed");
  }
  Paused paused;
  paused.lastedMs = std::stol(report.substr(0, report.find(' ')));
  paused.keys = report.substr(report.find(' ') + 1);
  for (std::size_t at = output.find("\x1b[2J"); at != std::string::npos; at = output.find("\x1b[2J", at + 1)) {
    ++paused.paintings;
  }
  return paused;
}

struct KeysCase {
  const char* what;
  std::string typed;
  int ms;
  std::string keys;
};

TEST(TerminalPauseTest, WhatIsTypedIsDecodedWhileThePauseRuns) {
  const KeysCase cases[] = {
      {"a lone ESC whose delay passes in the pause is the Esc key", "\x1b", 300, "\x1b"},
      {"and so after keys", "ab\x1b", 300, "ab\x1b"},
      {"a pause shorter than the delay leaves the ESC undecided", "\x1b", 10, ""},
      {"a whole sequence is its key at once", "\x1b[B", 10, std::string("\0\x50", 2)},
  };
  for (const KeysCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Paused paused = RunPause(c.typed, c.ms, false);
    EXPECT_EQ(paused.keys, c.keys);
    EXPECT_GE(paused.lastedMs, c.ms);
  }
}

// A resize wakes the pause and is painted at once; the pause then waits for what is left of it.
TEST(TerminalPauseTest, ResizesRepaintDuringThePauseAndDoNotShortenIt) {
  const Paused paused = RunPause("", 300, true);
  EXPECT_GE(paused.lastedMs, 300);
  EXPECT_GT(paused.paintings, 1) << "no resize came during the pause";
}

}  // namespace
