#include "platform/terminal/tty.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>

#include "platform/protocol/companion_protocol.h"

namespace dos::tty {
namespace {

termios SavedModes{};
bool HandlersInstalled = false;
// Raw mode is on: an ending signal must give the terminal back. Cleared by whoever restores.
volatile std::sig_atomic_t RawActive = 0;
// The terminal sends mouse reports: whoever restores turns them off, or the shell after the
// program would get them as typed text.
volatile std::sig_atomic_t MouseActive = 0;

// Presses of the buttons and notches of the wheel (1000), with the cell in decimal (1006), which
// has no limit of 223 columns as the bytes of the older form have; no motion (1002, 1003), which
// would wake the program at every move. Turned off by companion::kMouseReportsOff.
constexpr std::string_view kMouseReportsOn = "\x1b[?1000h\x1b[?1006h";

// The self-pipe: a handler cannot run the program's code, so it leaves a byte that wakes the
// wait loop, which does the work.
int WakeRead = -1;
int WakeWrite = -1;
constexpr char kResized = 'W';
constexpr char kContinued = 'C';

// write() and tcsetattr() only: both are async-signal-safe.
void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void SetModes(const termios& modes) {
  // TCSANOW: the output is already translated when it is written, and TCSADRAIN would hang on a
  // terminal that stopped reading.
  while (::tcsetattr(STDIN_FILENO, TCSANOW, &modes) < 0 && errno == EINTR) {
  }
}

void TurnMouseOff() {
  if (MouseActive == 0) return;
  MouseActive = 0;
  WriteAll(STDOUT_FILENO, companion::kMouseReportsOff.data(), companion::kMouseReportsOff.size());
}

void RestoreFromSignal() {
  if (RawActive == 0) return;
  RawActive = 0;
  TurnMouseOff();
  WriteAll(STDOUT_FILENO, companion::kAfterSignal.data(), companion::kAfterSignal.size());
  SetModes(SavedModes);
}

void OnEndingSignal(int signal) {
  RestoreFromSignal();
  // SA_RESETHAND has put the default action back: raised again, the signal ends the process as
  // soon as this handler returns, with the status the shell expects.
  std::raise(signal);
}

void OnStop(int) {
  const int savedErrno = errno;
  RestoreFromSignal();
  ::kill(::getpid(), SIGSTOP);
  errno = savedErrno;
}

void OnWake(int signal) {
  const int savedErrno = errno;
  const char byte = signal == SIGWINCH ? kResized : kContinued;
  [[maybe_unused]] const ssize_t written = ::write(WakeWrite, &byte, 1);
  errno = savedErrno;
}

void OnTerminate() {
  RestoreFromSignal();
  std::abort();
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction previous {};
  ::sigaction(signal, nullptr, &previous);
  // A signal the shell told us to ignore (nohup, a job without job control) stays ignored.
  if (previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  // No handler of ours interrupts another: each runs its restore work to the end.
  sigfillset(&action.sa_mask);
  action.sa_flags = flags;
  ::sigaction(signal, &action, nullptr);
}

// Until standard input, or the wake pipe when asked for, has bytes or the time is up; what
// select() answers. select() rather than poll(): macOS's poll() does not take terminal devices (it
// answers POLLNVAL), while select() takes them on every POSIX system.
[[nodiscard]] int SelectInput(int timeoutMs, bool orWoken) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(STDIN_FILENO, &readable);
  int highest = STDIN_FILENO;
  if (orWoken && WakeRead >= 0) {
    FD_SET(WakeRead, &readable);
    highest = std::max(highest, WakeRead);
  }
  timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  return ::select(highest + 1, &readable, nullptr, nullptr, timeoutMs == kNoTimeout ? nullptr : &timeout);
}

[[nodiscard]] bool SetWakeFlags(int fd) {
  const int status = ::fcntl(fd, F_GETFL);
  return status >= 0 && ::fcntl(fd, F_SETFL, status | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

void OpenWakePipe() {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return;
  // Non-blocking both ways: a handler must never wait on a full pipe, and draining it must stop
  // when it is empty. This is our own pipe; the terminal stays blocking. The flags are set once
  // the pipe is made, as every POSIX system can: this program starts no other, so no exec comes
  // in between. select() takes only descriptors below FD_SETSIZE; without the pipe a signal
  // still ends a wait that it interrupts.
  if (SetWakeFlags(pipe[0]) && SetWakeFlags(pipe[1]) && pipe[0] < FD_SETSIZE) {
    WakeRead = pipe[0];
    WakeWrite = pipe[1];
    return;
  }
  ::close(pipe[0]);
  ::close(pipe[1]);
}

void InstallHandlers() {
  OpenWakePipe();
  for (const int signal :
       {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    Install(signal, OnEndingSignal, SA_RESETHAND);
  }
  Install(SIGTSTP, OnStop, 0);
  Install(SIGWINCH, OnWake, 0);
  Install(SIGCONT, OnWake, 0);
  std::set_terminate(OnTerminate);
}

}  // namespace

bool IsTerminal() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1; }

void EnterRawMode(bool mouseReports) {
  if (!HandlersInstalled) {
    ::tcgetattr(STDIN_FILENO, &SavedModes);
    InstallHandlers();
    HandlersInstalled = true;
  }
  termios raw = SavedModes;
  // Bytes as typed: Enter arrives as CR, and Ctrl-S and Ctrl-Q are keys, not flow control.
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  // Our frames position the cursor themselves; a translated LF would only get in the way.
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // ISIG stays: the interrupt and quit keys end the run through the handlers.
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  SetModes(raw);
  RawActive = 1;
  // After the modes: before them, the terminal's line discipline would echo a report.
  if (mouseReports) {
    WriteAll(STDOUT_FILENO, kMouseReportsOn.data(), kMouseReportsOn.size());
    MouseActive = 1;
  }
}

void Restore(std::string_view bytes) {
  RawActive = 0;
  TurnMouseOff();
  WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
  SetModes(SavedModes);
}

void Write(int fd, std::string_view bytes) { WriteAll(fd, bytes.data(), bytes.size()); }

WindowSize QueryWindowSize() {
  // TIOCGWINSZ is older than POSIX's tcgetwinsize() and, unlike it, on every system we build for.
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) < 0) return {};
  return {size.ws_col, size.ws_row};
}

bool ReadReady(std::string& bytes) {
  // select() first and then one read(): the terminal is blocking, and a read is only made when
  // it cannot block.
  int ready = 0;
  while ((ready = SelectInput(0, false)) < 0 && errno == EINTR) {
  }
  // A descriptor that is no longer open is a terminal that has gone.
  if (ready < 0) return errno != EBADF;
  if (ready == 0) return true;
  std::array<char, 4096> buffer{};
  ssize_t count = 0;
  while ((count = ::read(STDIN_FILENO, buffer.data(), buffer.size())) < 0 && errno == EINTR) {
  }
  // 0 is the end of the input, and a failing read a terminal that has hung up.
  if (count <= 0) return false;
  bytes.append(buffer.data(), static_cast<std::size_t>(count));
  return true;
}

void WaitForInput(int timeoutMs) {
  // The wake pipe beside the terminal, so a resize or a continue ends the wait at once; an
  // interrupted wait is also an answer (the caller looks again).
  static_cast<void>(SelectInput(timeoutMs, true));
}

Signals TakeSignals() {
  Signals signals;
  std::array<char, 64> bytes{};
  ssize_t count = 0;
  while ((count = ::read(WakeRead, bytes.data(), bytes.size())) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      if (bytes[static_cast<std::size_t>(i)] == kResized) signals.resized = true;
      if (bytes[static_cast<std::size_t>(i)] == kContinued) signals.continued = true;
    }
  }
  return signals;
}

}  // namespace dos::tty
