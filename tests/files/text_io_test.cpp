// Text files: line ends of every kind, Ctrl-Z, long lines, binary bytes, and chunked reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "tests/files/files_fixture.h"

namespace {

using files_test::ScratchDirTest;
using Lines = std::vector<std::string>;

class TextIoTest : public ScratchDirTest {
 protected:
  // Every line of the file, read as the program reads a text file: until AtEnd. The lines read
  // as views of the read-ahead must be the same.
  Lines ReadAllLines(const std::string& hostName, std::string_view contents) {
    scratch().Write(hostName, contents);
    const Lines copied = ReadEveryLine(hostName, contents.size(), [](dos::File& file, std::string& line) {
      return file.ReadLine(line);
    });
    std::string spill;
    const Lines viewed = ReadEveryLine(hostName, contents.size(), [&spill](dos::File& file, std::string& line) {
      std::string_view view;
      const dos::DosError error = file.ReadLineView(view, spill);
      line = view;
      return error;
    });
    EXPECT_EQ(viewed, copied);
    return copied;
  }

 private:
  template <typename Read>
  Lines ReadEveryLine(const std::string& hostName, std::size_t most, Read read) {
    dos::File file;
    EXPECT_EQ(file.OpenToRead(hostName), dos::kOk);
    Lines lines;
    while (!file.AtEnd() && lines.size() <= most) {
      std::string line;
      EXPECT_EQ(read(file, line), dos::kOk);
      lines.push_back(line);
    }
    // At the end there is nothing more, for good.
    std::string after = "unchanged";
    EXPECT_EQ(read(file, after), dos::kOk);
    EXPECT_EQ(after, "");
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.Close(), dos::kOk);
    return lines;
  }
};

struct TextRow {
  const char* label;
  std::string contents;
  Lines lines;
};

TEST_F(TextIoTest, SplitsLinesAsDosDoes) {
  const std::string x300(300, 'x');
  const std::string y255(255, 'y');
  const TextRow rows[] = {
      {"CR LF", "A\r\nB\r\n", {"A", "B"}},
      {"lone CR", "A\rB\r", {"A", "B"}},
      {"lone LF", "A\nB\n", {"A", "B"}},
      {"mixed", "A\r\nB\rC\nD", {"A", "B", "C", "D"}},
      {"LF CR is two ends", "A\n\rB", {"A", "", "B"}},
      {"empty lines", "\r\n\r\nA\r\n\r\n", {"", "", "A", ""}},
      {"last line without end", "A\r\nlast", {"A", "last"}},
      {"empty file", "", {}},
      {"Ctrl-Z mid line", "A\r\nB\x1a" "C\r\nD", {"A", "B"}},
      {"Ctrl-Z first", "\x1a" "A\r\n", {}},
      {"Ctrl-Z after a line end", "A\r\n\x1a\r\n", {"A"}},
      {"300 characters", x300 + "\r\nB", {std::string(255, 'x'), "B"}},
      {"300 characters, CR in the skipped part", x300 + "\rB", {std::string(255, 'x'), "B"}},
      {"255 characters", y255 + "\nB", {y255, "B"}},
      {"binary bytes", std::string("\0\x01\xff\t\r\n\x80", 7), {std::string("\0\x01\xff\t", 4), "\x80"}},
      // The line ends are looked for eight bytes at a time: lines of a word and about one, and
      // the control characters beside the three that end a line.
      {"lines of 7, 8 and 9", "1234567\r\n12345678\r\n123456789\n", {"1234567", "12345678", "123456789"}},
      {"the end in a second word", "abcdefghijklmn\rop", {"abcdefghijklmn", "op"}},
      {"control characters", "a\x19\x1b\x0b\x0c\tb\x7f\xaa\x9a\x8d" "c\r\n", {"a\x19\x1b\x0b\x0c\tb\x7f\xaa\x9a\x8d" "c"}},
      {"Ctrl-Z in a second word", "abcdefghij\x1aklm\r\n", {"abcdefghij"}},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(ReadAllLines("T.TXT", row.contents), row.lines);
  }
}

// CR LF pairs split over every power-of-two offset a reader might take its chunks at, between
// lines far longer than 255 characters, so that line ends and skipping both cross chunk borders.
TEST_F(TextIoTest, LineEndsAcrossReadChunks) {
  std::string contents((1 << 20) + 100, ' ');
  for (std::size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>('a' + i % 26);
  Lines expected;
  std::size_t start = 0;
  for (std::size_t boundary = 512; boundary <= (1 << 20); boundary *= 2) {
    contents[boundary - 1] = '\r';
    contents[boundary] = '\n';
    expected.push_back(contents.substr(start, std::min<std::size_t>(boundary - 1 - start, 255)));
    start = boundary + 1;
  }
  expected.push_back(contents.substr(start, 255));
  EXPECT_EQ(ReadAllLines("BIG.TXT", contents), expected);
}

TEST_F(TextIoTest, WrittenLinesEndWithCrLf) {
  dos::File file;
  ASSERT_EQ(file.Create("OUT.TXT"), dos::kOk);
  EXPECT_EQ(file.WriteLine("A"), dos::kOk);
  EXPECT_EQ(file.WriteLine(""), dos::kOk);
  EXPECT_EQ(file.WriteLine(std::string("B\0\x80", 3)), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(scratch().Read("OUT.TXT"), std::string("A\r\n\r\nB\0\x80\r\n", 10));
}

struct CopyRow {
  const char* label;
  std::string contents;
  Lines lines;
  std::string rest;
};

// What a copy that must lose nothing reads: every line whole, then what follows character 26.
TEST_F(TextIoTest, WholeLinesAndTheRestAfterCharacter26) {
  const std::string x100k(100000, 'x');
  const std::string z70k(70000, 'z');
  const CopyRow rows[] = {
      {"a long line", x100k + "\r\nB", {x100k, "B"}, ""},
      {"Ctrl-Z mid line", "AB\x1a" "CD\r\nEF\r\n", {"AB"}, "\x1a" "CD\r\nEF\r\n"},
      {"Ctrl-Z after a line end", "A\r\n\x1a", {"A"}, "\x1a"},
      {"a rest longer than a read chunk", "A\r\n" + x100k + "\x1a" + z70k, {"A", x100k}, "\x1a" + z70k},
  };
  for (const CopyRow& row : rows) {
    SCOPED_TRACE(row.label);
    scratch().Write("T.TXT", row.contents);
    dos::File file;
    ASSERT_EQ(file.OpenToRead("T.TXT"), dos::kOk);
    Lines lines;
    while (!file.AtEnd() && lines.size() <= row.contents.size()) {
      std::string line;
      EXPECT_EQ(file.ReadWholeLine(line), dos::kOk);
      lines.push_back(line);
    }
    EXPECT_EQ(lines, row.lines);
    std::string rest = "unchanged";
    EXPECT_EQ(file.ReadRest(rest), dos::kOk);
    EXPECT_TRUE(rest == row.rest) << rest.size() << " bytes";
    EXPECT_EQ(file.ReadRest(rest), dos::kOk);
    EXPECT_EQ(rest, "");
    EXPECT_EQ(file.Close(), dos::kOk);
  }
}

// Lines wait in a buffer, yet every other use of the file finds them where they were written.
TEST_F(TextIoTest, BufferedLinesKeepTheirPlace) {
  const std::string longLine(200000, 'L');
  dos::File file;
  ASSERT_EQ(file.Create("OUT.TXT"), dos::kOk);
  EXPECT_EQ(file.WriteLine("A"), dos::kOk);
  EXPECT_EQ(file.WriteBlock("b", 1), dos::kOk);
  EXPECT_EQ(file.WriteLine(longLine), dos::kOk);
  EXPECT_EQ(file.WriteLine("C"), dos::kOk);
  ASSERT_EQ(file.Seek(0), dos::kOk);
  std::string line;
  EXPECT_EQ(file.ReadLine(line), dos::kOk);
  EXPECT_EQ(line, "A");
  EXPECT_EQ(file.WriteLine("D"), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  // "D" and its line end take the place of "b" and the long line's first two characters.
  EXPECT_TRUE(scratch().Read("OUT.TXT") == "A\r\nD\r\n" + longLine.substr(2) + "\r\nC\r\n");
}

// A read that fails at the end of the file, after every line has come, is an error to the line
// that asks next and to every read after it: never one more empty line, nor the end.
TEST_F(TextIoTest, AReadThatFailsAtTheEndIsAnErrorAndNoEmptyLine) {
  scratch().Write("T.TXT", "a\r\nb\r\n");
  dos::File file;
  ASSERT_EQ(file.OpenToRead("T.TXT"), dos::kOk);
  dos::FailHostCall(dos::HostCall::Read, 2, dos::kReadFault);
  Lines lines;
  dos::DosError error = dos::kOk;
  while (!file.AtEnd() && error == dos::kOk && lines.size() < 5) {
    std::string line;
    error = file.ReadLine(line);
    if (error == dos::kOk) lines.push_back(line);
  }
  EXPECT_EQ(lines, (Lines{"a", "b"}));
  EXPECT_EQ(error, dos::kReadFault);
  std::string rest;
  EXPECT_EQ(file.ReadRest(rest), dos::kReadFault);
  EXPECT_EQ(file.Close(), dos::kOk);
}

TEST_F(TextIoTest, ATextFileOpenedForReadingTakesNoLines) {
  scratch().Write("RO.TXT", "A\r\n");
  scratch().MakeReadOnly("RO.TXT");
  dos::File file;
  ASSERT_EQ(file.OpenToRead("RO.TXT"), dos::kOk);
  EXPECT_EQ(file.WriteLine("B"), dos::kAccessDenied);
  std::string line;
  EXPECT_EQ(file.ReadLine(line), dos::kOk);
  EXPECT_EQ(line, "A");
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(scratch().Read("RO.TXT"), "A\r\n");
}

}  // namespace
