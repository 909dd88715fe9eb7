#include "tests/e2e/run_end.h"

#include <string>
#include <string_view>

#include "tests/e2e/expected_screens.h"
#include "tests/e2e/pane_tty.h"
#include "tests/e2e/screen_match.h"
#include "tests/e2e/terminal_state.h"

namespace e2e {
namespace {

bool InDefaultColours(const Cell& cell) { return cell.fg == kDefaultFg && cell.bg == kDefaultBg && !cell.bold; }

}  // namespace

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
  if (testing::AssertionResult mouse = NoMouseReports(session); !mouse) return mouse;
  const std::string sgr = LastSgr(session.RawOutput());
  if (sgr != "\x1b[0m" && sgr != "\x1b[m") {
    return testing::AssertionFailure() << "colours left set by " << testing::PrintToString(sgr);
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult LeftAfterFarewell(const TmuxSession& session, const Exit& exit) {
  return LeftAsFound(session, exit, 22);
}

testing::AssertionResult LeftBelowThePicture(const TmuxSession& session, const Exit& exit, const Screen& picture,
                                             const std::vector<std::string>& report) {
  const int lines = static_cast<int>(report.size());
  // The picture scrolled up by `scrolled` rows, the report's lines under it.
  const auto expected = [&](int scrolled) {
    Screen screen;
    for (int row = 1; row + scrolled <= Screen::kRows; ++row) {
      for (int column = 1; column <= Screen::kColumns; ++column) {
        screen.At(column, row) = picture.At(column, row + scrolled);
      }
    }
    for (int i = 0; i < lines; ++i) {
      Put(screen, 1, Screen::kRows - scrolled + 1 + i, report[static_cast<std::size_t>(i)], kDefaultColours);
    }
    return screen;
  };
  // No row of the pane is free below the picture: the line end onto a new line, and each line of
  // the report, scroll it up by one; and so may each line that the shell writes after the run
  // (dash's "Terminated"), in the default colours, which is all the check asks of those rows.
  const auto shown = [&](const Screen& screen) {
    for (int scrolled = lines + 1; scrolled < Screen::kRows; ++scrolled) {
      const Screen want = expected(scrolled);
      bool same = true;
      for (int row = 1; row <= Screen::kRows && same; ++row) {
        for (int column = 1; column <= Screen::kColumns && same; ++column) {
          const Cell& cell = screen.At(column, row);
          const bool ours = row <= Screen::kRows - scrolled + lines;
          same = ours ? SameCell(cell, want.At(column, row)) : InDefaultColours(cell);
        }
      }
      if (same) return true;
    }
    return false;
  };
  Screen last;
  if (!session.WaitFor([&](const Screen& screen) {
        last = screen;
        return shown(screen);
      })) {
    return testing::AssertionFailure() << "not the picture with the report below it; as the run ends, "
                                       << SameCells(last, expected(lines + 1)).message();
  }
  if (testing::AssertionResult left = LeftAsFound(session, exit, Screen::kRows); !left) return left;
  constexpr std::string_view kPrompt = "$ the shell's prompt";
  PaneTty(session).Write(kPrompt);
  Screen seen;
  if (!session.WaitFor([&](const Screen& screen) {
        seen = screen;
        return screen.Row(Screen::kRows).starts_with(kPrompt);
      })) {
    return testing::AssertionFailure() << "the prompt is not at the start of the last row:\n" << seen.Dump();
  }
  for (int column = 1; column <= static_cast<int>(kPrompt.size()); ++column) {
    const Cell& cell = seen.At(column, Screen::kRows);
    if (!InDefaultColours(cell)) {
      return testing::AssertionFailure() << "the prompt shows in " << cell.fg << "/" << cell.bg;
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace e2e
