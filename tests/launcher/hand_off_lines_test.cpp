// The hand-off file's bytes as the lines the companion carries out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/hand_off_lines.h"

namespace {

struct Lines {
  const char* what;
  // A std::string, because the text may hold zero bytes.
  std::string text;
  std::vector<std::string> lines;
};

TEST(HandOffLinesTest, SplitsAtLineFeedsAndDropsOneCarriageReturn) {
  // The case with zero bytes gives its length, 18, since a plain literal would end at the first
  // zero. Its last zero follows the final line feed and must not make another line.
  const Lines cases[] = {
      {"DOS line ends", "@ECHO OFF\r\nCALL KYR.BAT\r\n", {"@ECHO OFF", "CALL KYR.BAT"}},
      {"host line ends", "A\nB\n", {"A", "B"}},
      {"a last line without its end", "A\r\nB", {"A", "B"}},
      {"an empty line", "A\r\n\r\nB\r\n", {"A", "", "B"}},
      {"a carriage return inside a line stays", "A\rB\r\r\n", {"A\rB\r"}},
      {"zero bytes go", std::string("CALL EDIT A\0B.M\r\n\0", 18), {"CALL EDIT AB.M"}},
      {"nothing", "", {}},
  };
  for (const Lines& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(launcher::SplitHandOffLines(c.text), c.lines);
  }
}

}  // namespace
