#include "platform/wincon/console_end.h"

namespace dos {

void ConsoleEnd::Open() {
  // Manual reset: once asked, every later wait of the main thread ends at once too.
  if (wake_ == nullptr) wake_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

bool ConsoleEnd::Ask(DWORD controlEvent) {
  switch (controlEvent) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      break;
    default:
      // An event of a later Windows: the next handler, the system's, knows what it means.
      return false;
  }
  asked_.store(true);
  SetEvent(wake_);
  return true;
}

void ConsoleEnd::Taken() {
  State shells = State::kTheShells;
  state_.compare_exchange_strong(shells, State::kTaken);
}

bool ConsoleEnd::GiveBack() {
  State taken = State::kTaken;
  return state_.compare_exchange_strong(taken, State::kGivenBack);
}

}  // namespace dos
