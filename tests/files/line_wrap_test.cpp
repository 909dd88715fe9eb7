// The lines printed outside the screen, broken between words to the screen's width.
#include "platform/files/line_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Repeat(int count, const std::string& text) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

struct WrapCase {
  const char* what;
  std::string text;
  std::string lines;
};

TEST(LineWrapTest, LinesAreBrokenBetweenWordsToEightyColumns) {
  // Seventy-eight columns leave room for one space and one letter: with " b" the line is exactly
  // 80 and stays whole, with " bc" it would be 81, so the last word moves down and the space at
  // the break goes.
  const std::string a78 = std::string(78, 'a');
  // Ninety columns fit on no line, yet the word is not cut: it stands on an overlong line, with
  // its neighbours on lines before and after it.
  const std::string x90 = std::string(90, 'x');
  // In the row of three lines, 26 * 3 + 2 = 80 columns hold 27 words, so 60 words fall as 27, 27
  // and 6; the last six keep their trailing space because 18 columns need no break.
  const WrapCase cases[] = {
      {"a short line", "vazizir: done", "vazizir: done"},
      {"nothing", "", ""},
      {"80 columns exactly", a78 + " b", a78 + " b"},
      {"81 columns: the last word goes", a78 + " bc", a78 + "\nbc"},
      {"the last space that fits, not the first", "one two " + std::string(70, 'c') + " three four",
       "one two " + std::string(70, 'c') + "\nthree four"},
      {"the spaces at a break go, those between words stay", a78 + "   b  c", a78 + "\nb  c"},
      {"spaces past the end take no line", a78 + std::string(5, ' '), a78},
      {"a word longer than a line stands whole", x90, x90},
      {"and on a line of its own", "in " + x90 + " out", "in\n" + x90 + "\nout"},
      {"three lines", Repeat(60, "ab "), Repeat(26, "ab ") + "ab\n" + Repeat(26, "ab ") + "ab\n" + Repeat(6, "ab ")},
      {"the indentation stays before the first part", "    " + Repeat(20, "word "),
       "    " + Repeat(14, "word ") + "word\n" + Repeat(5, "word ")},
      {"a character of UTF-8 is a column", Repeat(78, "\xC3\xA9") + " \xE2\x96\x91",
       Repeat(78, "\xC3\xA9") + " \xE2\x96\x91"},
      {"and is never split", Repeat(79, "\xC3\xA9") + " \xE2\x96\x91\xE2\x96\x91",
       Repeat(79, "\xC3\xA9") + "\n\xE2\x96\x91\xE2\x96\x91"},
      {"each line of a text on its own, its line ends kept", "a\n\n" + a78 + " bc\n", "a\n\n" + a78 + "\nbc\n"},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dos::WrapLines(c.text), c.lines);
  }
}

}  // namespace
