#include "platform/terminal/terminal_console.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "platform/dos/screen.h"
#include "platform/protocol/companion_protocol.h"
#include "platform/terminal/tty.h"

namespace dos {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

TerminalConsole::TerminalConsole()
    : environment_(ReadTerminalEnvironment()),
      renderer_({environment_.utf8, environment_.linuxConsole, kScreenRows, environment_.scrollRegion}),
      decoder_(environment_.escapeDelayMs) {}

TerminalConsole::~TerminalConsole() { GiveBack(renderer_.Leave(Video)); }

void TerminalConsole::WritePlain(std::string_view text) {
  // Straight to the descriptor, as DOS wrote it: no buffer that a later escape sequence could
  // overtake.
  tty::Write(STDOUT_FILENO, text);
}

ClaimResult TerminalConsole::Claim() {
  if (!tty::IsTerminal()) return ClaimResult::kNotATerminal;
  if (!environment_.positionsCursor) return ClaimResult::kCannotPositionCursor;
  return ClaimResult::kClaimed;
}

void TerminalConsole::Present() {
  if (taken_) {
    HandleSignals();
  } else {
    Take();
  }
  Draw();
}

void TerminalConsole::PumpInput(InputWait wait) {
  // Until the first frame the terminal is the shell's, in its own modes: nothing is read from it.
  if (!taken_) return;
  // Asleep in select() until a byte, a signal, or the moment a pending ESC becomes the Esc key:
  // a waiting program neither uses CPU nor wakes up.
  while (!ReadInput() && wait == InputWait::kUntilInput) tty::WaitForInput(WaitMs(tty::kNoTimeout));
}

void TerminalConsole::Sleep(int ms) {
  // To a deadline on the monotonic clock, so that a wait that a signal or a byte ends early costs
  // nothing: the next one waits for what is left.
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
  // Until the first frame the terminal is the shell's: the pause only passes.
  if (!taken_) {
    std::this_thread::sleep_until(until);
    return;
  }
  for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
    // What is typed meanwhile is decoded as it comes, as the keyboard interrupt filled the BIOS
    // buffer during any pause: a lone ESC whose delay has passed is the Esc key by the next key
    // check, and is not still waiting for its delay then.
    static_cast<void>(ReadInput());  // the pause lasts its time, whatever comes
    tty::WaitForInput(WaitMs(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count())));
  }
}

void TerminalConsole::Exit(int code, std::string_view report) {
  // A report stands on lines of its own below the picture, in the default colours, and the shell
  // goes on below it: the bytes the signal handlers leave, which do just that.
  GiveBack(report.empty() ? renderer_.Leave(Video) : std::string(companion::kAfterSignal));
  tty::Write(STDERR_FILENO, report);
  std::exit(code);
}

void TerminalConsole::Take() {
  tty::EnterRawMode(environment_.mouseReports);
  taken_ = true;
  FitWindow();
}

void TerminalConsole::FitWindow() {
  const tty::WindowSize size = tty::QueryWindowSize();
  const int rows = RowsShown(size.columns, size.rows);
  fits_ = rows > 0;
  if (fits_) {
    renderer_.SetRows(rows);
  } else {
    tty::Write(STDOUT_FILENO, renderer_.Notice(kWindowTooSmall));
  }
}

bool TerminalConsole::HandleSignals() {
  const tty::Signals signals = tty::TakeSignals();
  // Back from a stop: meanwhile the shell had the terminal in its own modes.
  if (signals.continued) tty::EnterRawMode(environment_.mouseReports);
  if (!signals.continued && !signals.resized) return false;
  // Either way the screen may be anything now: paint it whole.
  FitWindow();
  return true;
}

bool TerminalConsole::ReadInput() {
  const bool signalled = HandleSignals();
  if (signalled) Draw();
  std::string bytes;
  if (!tty::ReadReady(bytes)) Exit(1, {});
  const TerminalInputs inputs = decoder_.Feed(bytes, NowMs());
  // While the notice hides the screen, a key or a click would act on what the user cannot see.
  if (!fits_) return signalled;
  for (const TerminalInput& input : inputs) {
    if (const auto* key = std::get_if<KeyPress>(&input)) {
      PushKey(key->character, key->scan);
    } else {
      PushMouse(std::get<MouseEvent>(input));
    }
  }
  return signalled || !inputs.empty();
}

int TerminalConsole::WaitMs(int timeoutMs) const {
  const std::optional<std::int64_t> deadline = decoder_.Deadline();
  if (!deadline) return timeoutMs;
  const int escape = static_cast<int>(std::max<std::int64_t>(*deadline - NowMs(), 0));
  return timeoutMs == tty::kNoTimeout ? escape : std::min(timeoutMs, escape);
}

void TerminalConsole::Draw() {
  // One write per frame, so the terminal never shows half of one.
  if (fits_) tty::Write(STDOUT_FILENO, renderer_.Render(TextMemory, Video));
}

void TerminalConsole::GiveBack(std::string_view lastBytes) {
  if (!taken_) return;
  taken_ = false;
  tty::Restore(lastBytes);
}

}  // namespace dos
