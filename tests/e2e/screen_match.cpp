#include "tests/e2e/screen_match.h"

#include <sstream>

namespace e2e {

namespace {

constexpr int kReportedCells = 12;

std::string Describe(const Cell& cell) {
  return "'" + cell.glyph + "' " + std::to_string(cell.fg) + "/" + std::to_string(cell.bg) + (cell.bold ? " bold" : "");
}

}  // namespace

// A space shows its background alone: its foreground, and bold, which only brightens that, are not
// seen, and the renderer leaves whichever costs least.
bool SameCell(const Cell& a, const Cell& b) {
  if (a.glyph != b.glyph || a.bg != b.bg) return false;
  return a.glyph == " " || (a.fg == b.fg && a.bold == b.bold);
}

testing::AssertionResult SameCells(const Screen& actual, const Screen& expected) {
  std::ostringstream report;
  int differences = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& got = actual.At(column, row);
      const Cell& want = expected.At(column, row);
      if (SameCell(got, want)) continue;
      if (++differences <= kReportedCells) {
        report << "  column " << column << ", row " << row << ": " << Describe(got) << ", expected " << Describe(want)
               << "\n";
      }
    }
  }
  if (differences == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differences << " cells differ:\n"
                                     << report.str() << "screen:\n"
                                     << actual.Dump() << "expected:\n"
                                     << expected.Dump();
}

testing::AssertionResult ShowsScreen(const TmuxSession& session, const Screen& expected,
                                     std::chrono::milliseconds timeout) {
  Screen last;
  const bool shown = session.WaitFor(
      [&](const Screen& screen) {
        last = screen;
        return SameCells(screen, expected);
      },
      timeout);
  return shown ? testing::AssertionSuccess() : SameCells(last, expected);
}

}  // namespace e2e
