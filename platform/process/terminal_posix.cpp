// The terminal put back after a program killed while it had it: the program's own handlers give
// it back after every other end.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/process/process.h"
#include "platform/protocol/companion_protocol.h"

namespace dos::process {

namespace {

termios Kept{};
bool Found = false;  // standard input was a terminal, and Kept holds its modes

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

void KeepTerminalModes() { Found = ::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &Kept) == 0; }

bool GiveTerminalBack(const RunResult& run) {
  if (run.signal == 0) return false;
  const bool killed = run.signal == SIGKILL;
  const bool shown = killed && ::isatty(STDOUT_FILENO) == 1;
  // The bytes while the terminal is still raw, as the program's handlers write them; the mouse
  // reports first, which a terminal left sending them would have typed at the shell's prompt.
  if (shown) {
    WriteAll(companion::kMouseReportsOff);
    WriteAll(companion::kAfterSignal);
  }
  if (Found) {
    while (::tcsetattr(STDIN_FILENO, TCSANOW, &Kept) < 0 && errno == EINTR) {
    }
  }
  return killed && (shown || Found);
}

}  // namespace dos::process
