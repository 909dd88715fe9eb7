#include "tests/e2e/run_end.h"

#include <string>

#include "tests/e2e/terminal_state.h"

namespace e2e {

testing::AssertionResult EndsWith(const TmuxSession& session, int code, std::optional<Exit>& exit) {
  exit = session.WaitForExit();
  if (!exit) return testing::AssertionFailure() << "the run did not end; screen:\n" << session.Capture().Dump();
  if (exit->code != code) {
    return testing::AssertionFailure() << "the run ended with " << exit->code << ", not " << code << "; screen:\n"
                                       << session.Capture().Dump();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult LeftAsFound(const TmuxSession& session, const Exit& exit, int row) {
  const Cursor cursor = session.CursorState();
  if (!cursor.visible || cursor.column != 1 || cursor.row != row) {
    return testing::AssertionFailure() << "the cursor is " << (cursor.visible ? "shown" : "hidden") << " at column "
                                       << cursor.column << ", row " << cursor.row << ", not shown at column 1, row "
                                       << row;
  }
  if (exit.sttyAfter != exit.sttyBefore) {
    return testing::AssertionFailure() << "the terminal modes are not restored as found:\n"
                                       << exit.sttyBefore << "became\n"
                                       << exit.sttyAfter;
  }
  if (const testing::AssertionResult cooked = Cooked(exit.sttyAfter); !cooked) return cooked;
  const std::string sgr = LastSgr(session.RawOutput());
  if (sgr != "\x1b[0m" && sgr != "\x1b[m") {
    return testing::AssertionFailure() << "colours left set by " << testing::PrintToString(sgr);
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult LeftAfterFarewell(const TmuxSession& session, const Exit& exit) {
  return LeftAsFound(session, exit, 22);
}

}  // namespace e2e
