#include "ui/text.h"

#include <gtest/gtest.h>

#include "platform/dos/headless.h"
#include "platform/dos/runtime.h"

namespace {

// The roster line of a pilot whose name has 24 characters, as the editors read its fields.
TEST(Columns, ReadFieldsNumberedFromOne) {
  const std::string line = "007  ABCDEFGHIJKLMNOPQRSTUVWX  KBB 05   -       3";
  EXPECT_EQ(Columns(line, 1, 3), "007");
  EXPECT_EQ(Columns(line, 4, 28), "  ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_EQ(Columns(line, 36, 37), "05");
  EXPECT_EQ(Columns(line, 41, 41), "-");
  EXPECT_EQ(Columns(line, 47, 60), "  3");  // the field runs past the end
  EXPECT_EQ(Columns(line, 50, 60), "");     // the text ends before it
  EXPECT_EQ(Columns(line, 10, 9), "");
  EXPECT_EQ(Column(line, 32), 'K');
  EXPECT_EQ(Column(line, 49), '3');
  EXPECT_EQ(Column(line, 50), ' ');
  EXPECT_EQ(Column("", 1), ' ');
}

TEST(FitText, CutsOrPadsToExactWidth) {
  EXPECT_EQ(FitText("abcdef", 4), "abcd");
  EXPECT_EQ(FitText("ab", 4), "ab  ");
  EXPECT_EQ(FitText("abc", 0), "");
  EXPECT_EQ(FitText("", 3), "   ");
}

TEST(CenterText, PutsTheOddFillOnTheRight) {
  EXPECT_EQ(CenterText("abc", 8, '*'), "**abc***");
  EXPECT_EQ(CenterText("", 4, '-'), "----");
  const std::string title = CenterText("Stratospheric Strike Wings Utility v0.9 BETA", 60, ' ');
  EXPECT_EQ(title.size(), 60u);
  EXPECT_EQ(title.find('S'), 8u);  // column 18 when the field starts in column 10
}

TEST(RepeatChar, MakesNCopies) {
  EXPECT_EQ(RepeatChar(0, 'x'), "");
  EXPECT_EQ(RepeatChar(3, '\xC4'), "\xC4\xC4\xC4");
}

TEST(TrimSpaces, RemovesOnlySpacesAtBothEnds) {
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  EXPECT_EQ(TrimSpaces("\ta \t"), "\ta \t");
}

TEST(UpperText, LeavesEverythingButAsciiLettersAlone) {
  EXPECT_EQ(UpperText("abz-AZ09"), "ABZ-AZ09");
  EXPECT_EQ(UpperText("\x82\x87"), "\x82\x87");
}

TEST(RemoveChar, TakesOutEveryOccurrence) {
  EXPECT_EQ(RemoveChar("F-14-A", '-'), "F14A");
  EXPECT_EQ(RemoveChar("A--B", '-'), "AB");
}

TEST(ReplaceAll, ReplacesUntilNoneIsLeft) {
  EXPECT_EQ(ReplaceAll("A    B", "  ", " "), "A B");
  EXPECT_EQ(ReplaceAll("X.M", ".M", ""), "X");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAll(std::string(100, 'a'), "b", "c"), std::string(80, 'a'));
  // The cut to 80 happens before any replacement: the match at 81..82 is gone already.
  EXPECT_EQ(ReplaceAll(std::string(80, 'a') + "/A", "/A", ""), std::string(80, 'a'));
  // A replacement that grows the text is kept within 80.
  EXPECT_EQ(ReplaceAll(std::string(79, 'a') + "/", "/", "xyz"), std::string(79, 'a') + "x");
}

struct IntCase {
  std::string text;
  std::int32_t value;
};

TEST(TextToInt, ReadsALeadingSignedDecimalOrGivesZero) {
  const IntCase cases[] = {
      {" 12 ", 12},         {"07", 7},
      {"12-3", 0},          {"+5", 0},
      {"3rd", 3},           {"x3", 0},
      {"", 0},              {"-", 0},
      {"-7", -7},           {std::string(25, ' ') + "5", 0},
      {"-2147483648", -2147483648}, {"2147483647", 2147483647},
      {"2147483648", 0},    {"-2147483649", 0},
      {"99999999999999999999", 0},
  };
  for (const IntCase& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(TwoDigits, GivesTheLastTwoDigits) {
  EXPECT_EQ(TwoDigits(5), "05");
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(42), "42");
  EXPECT_EQ(TwoDigits(123), "23");
  EXPECT_EQ(TwoDigits(255), "55");
}

TEST(HasOption, ComparesWholeParametersIgnoringCase) {
  dos::HeadlessConsole console;
  dos::StartRuntime(console, {"\xFF", "x", "/i"});
  EXPECT_TRUE(HasOption("/I"));
  EXPECT_TRUE(HasOption("/i"));
  EXPECT_FALSE(HasOption("-I"));
  dos::StartRuntime(console, {"\xFF", "/IX"});
  EXPECT_FALSE(HasOption("/I"));
  dos::StartRuntime(console, {"-i"});
  EXPECT_TRUE(HasOption("-I"));  // the first parameter counts too
}

}  // namespace
