#include "platform/dos/console.h"

#include <gtest/gtest.h>

#include "platform/dos/headless.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/runtime.h"
#include "platform/dos/screen.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() {
    dos::StartRuntime(console, {"\xFF"});
    dos::ClaimConsole();
  }
  static dos::Cell At(int column, int row) {
    return dos::TextMemory[static_cast<std::size_t>(dos::CellIndex(column, row))];
  }
  dos::HeadlessConsole console;
};

TEST_F(ConsoleTest, WriteIntoColumn80MovesToTheNextRow) {
  dos::ConsoleAttr = 0x1E;
  dos::GotoXY(79, 3);
  dos::Write("ab");
  EXPECT_EQ(At(79, 3), dos::MakeCell('a', 0x1E));
  EXPECT_EQ(At(80, 3), dos::MakeCell('b', 0x1E));
  EXPECT_EQ(dos::WhereX(), 1);
  EXPECT_EQ(dos::WhereY(), 4);
  dos::WriteLn();
  EXPECT_EQ(dos::WhereY(), 5);  // a full row followed by a line end leaves an empty row
}

TEST_F(ConsoleTest, PastTheLastRowTheScreenScrolls) {
  dos::GotoXY(1, 1);
  dos::Write("top");
  dos::GotoXY(1, 25);
  dos::ConsoleAttr = 0x4F;
  dos::WriteLn("bottom");
  EXPECT_EQ(dos::CellChar(At(1, 24)), 'b');
  EXPECT_EQ(At(1, 25), dos::MakeCell(' ', 0x4F));
  EXPECT_EQ(dos::CellChar(At(1, 1)), ' ');  // "top" scrolled away
  EXPECT_EQ(dos::WhereY(), 25);
}

TEST_F(ConsoleTest, EveryByteIsAGlyph) {
  dos::GotoXY(5, 5);
  dos::Write(std::string("\r\n\x07\x08\x00", 5));
  EXPECT_EQ(dos::CellChar(At(5, 5)), '\r');
  EXPECT_EQ(dos::CellChar(At(9, 5)), 0);
  EXPECT_EQ(dos::WhereX(), 10);
  EXPECT_EQ(dos::WhereY(), 5);
}

TEST_F(ConsoleTest, ClearScreenFillsInTheAttributeAndHomesTheCursor) {
  dos::ConsoleAttr = 0x01;
  dos::GotoXY(30, 10);
  dos::ClrScr();
  EXPECT_EQ(At(80, 25), dos::MakeCell(' ', 0x01));
  EXPECT_EQ(dos::WhereX(), 1);
  EXPECT_EQ(dos::WhereY(), 1);
}

TEST(ConsoleBeforeClaim, WritesPlainTextAndShowsNoFrame) {
  dos::HeadlessConsole console;
  dos::StartRuntime(console, {});
  dos::WriteLn("hello");
  dos::Delay(5);
  EXPECT_EQ(console.standardOutput, "hello\n");
  EXPECT_EQ(console.frames, 0);
  EXPECT_EQ(dos::CellChar(dos::TextMemory[0]), ' ');
}

TEST(Runtime, ParametersAreSplitAsDosSplitsItsCommandLine) {
  dos::HeadlessConsole console;
  dos::StartRuntime(console, {"\xFF", "a b", "\t-I", ""});
  ASSERT_EQ(dos::ParamCount(), 4);
  EXPECT_EQ(dos::ParamStr(1), "\xFF");
  EXPECT_EQ(dos::ParamStr(2), "a");
  EXPECT_EQ(dos::ParamStr(3), "b");
  EXPECT_EQ(dos::ParamStr(4), "-I");
  EXPECT_EQ(dos::ParamStr(5), "");
  EXPECT_EQ(dos::ParamStr(0), "");
}

TEST(Runtime, GeneratorIsUniformAndTheSameOnEveryRun) {
  dos::HeadlessConsole console;
  dos::StartRuntime(console, {});
  std::vector<int> first;
  std::vector<int> counts(10, 0);
  for (int i = 0; i < 10000; ++i) {
    const int value = dos::Random(10);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 10);
    ++counts[static_cast<std::size_t>(value)];
    if (i < 20) first.push_back(value);
  }
  for (const int count : counts) EXPECT_NEAR(count, 1000, 150);
  dos::StartRuntime(console, {});
  for (const int value : first) EXPECT_EQ(dos::Random(10), value);
}

TEST(Keyboard, ExtendedKeysComeAsZeroThenTheScanCode) {
  dos::HeadlessConsole console;
  dos::StartRuntime(console, {"\xFF"});
  dos::ClaimConsole();
  EXPECT_FALSE(dos::KeyPressed());
  dos::PushKey('y', 0);
  dos::PushKey(0, 72);
  EXPECT_EQ(dos::ReadKey(), 'y');
  EXPECT_EQ(dos::ReadKey(), 0);
  EXPECT_EQ(dos::ReadKey(), 72);
  EXPECT_FALSE(dos::KeyPressed());
}

}  // namespace
