// File steps that answer for their own failures: with a keeper, the first failure is kept and
// what comes after it does nothing (but close); plain, a failure ends the program with the fatal
// report.
#include "platform/dos/checked_file.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/headless.h"
#include "platform/dos/runtime.h"
#include "platform/files/dos_faults.h"
#include "platform/files/working_dir.h"
#include "support/scratch_dir.h"

namespace {

class CheckedFileTest : public ::testing::Test {
 protected:
  CheckedFileTest() { dos::StartRuntime(console, {"\xFF"}); }
  ~CheckedFileTest() override { dos::ResetFiles(); }

  support::ScratchDir dir;
  dos::HeadlessConsole console;
};

struct Fault {
  dos::FileOp op;
  int nth;
  dos::DosError error;
};

struct KeptCase {
  const char* what;
  std::vector<Fault> faults;
  dos::DosError kept;
  std::string bytes;  // the file afterwards
  bool leftOpen = false;  // a close that fails leaves the file open
};

// Open, seek to 1, write "X" and "Y", close.
TEST_F(CheckedFileTest, KeeperHoldsTheFirstFailureAndNothingAfterItTouchesTheFile) {
  using enum dos::FileOp;
  const KeptCase cases[] = {
      {"no failure", {}, dos::kOk, "aXYd"},
      {"open", {{Open, 1, dos::kAccessDenied}}, dos::kAccessDenied, "abcd"},
      {"seek, and the close after it",
       {{Seek, 1, dos::kAccessDenied}, {Close, 1, dos::kDiskWriteError}},
       dos::kAccessDenied,
       "abcd",
       true},
      {"second write", {{Write, 2, dos::kDiskWriteError}}, dos::kDiskWriteError, "aXcd"},
      {"close alone", {{Close, 1, dos::kDiskWriteError}}, dos::kDiskWriteError, "aXYd", true},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("A.DAT", "abcd");
    dos::ClearFaults();
    for (const Fault& fault : c.faults) dos::InjectFault(fault.op, fault.nth, fault.error);
    dos::FirstFailure steps;
    dos::CheckedFile file(steps);
    file.OpenExisting("A.DAT");
    file.Seek(1);
    file.WriteBlock("X", 1);
    file.WriteBlock("Y", 1);
    file.Close();
    EXPECT_EQ(steps.Error(), c.kept);
    EXPECT_EQ(file.Unchecked().IsOpen(), c.leftOpen);
    EXPECT_EQ(dir.Read("A.DAT"), c.bytes);
  }
}

// The files of one operation share their keeper: a failed read of the one ends its lines, and
// the other writes nothing more.
TEST_F(CheckedFileTest, AfterAFailureTheLinesEndForEveryFileOfTheKeeper) {
  dir.Write("IN.TXT", "one\r\ntwo\r\nthree\r\n");
  dos::InjectFault(dos::FileOp::ReadLine, 2, dos::kDiskReadError);
  dos::FirstFailure steps;
  dos::CheckedFile in(steps);
  dos::CheckedFile out(steps);
  out.Create("OUT.TXT");
  in.OpenToRead("IN.TXT");
  int reads = 0;
  std::string line;
  while (!in.AtEnd() && reads < 10) {  // bounded, so that a loop that never ends fails
    in.ReadLine(line);
    out.WriteLine(line);
    ++reads;
  }
  in.Close();
  out.Close();
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(steps.Error(), dos::kDiskReadError);
  EXPECT_EQ(steps.FileName(), "IN.TXT");
  EXPECT_EQ(dir.Read("OUT.TXT"), "one\r\n");
  EXPECT_FALSE(out.Unchecked().IsOpen());
}

struct FatalCase {
  const char* what;
  std::optional<dos::FileOp> fault;  // else the short read of a 4-byte file
  std::string report;
};

TEST_F(CheckedFileTest, PlainFileEndsTheProgramWithTheReportNamingTheFile) {
  using enum dos::FileOp;
  const FatalCase cases[] = {
      {"open", Open, "Runtime error 5: access denied (GAME\\a.dat)"},
      {"short read", std::nullopt, "Runtime error 100: disk read error (GAME\\a.dat)"},
      {"close", Close, "Runtime error 5: access denied (GAME\\a.dat)"},
  };
  dir.MakeDir("GAME");
  dir.Write("GAME/A.DAT", "abcd");
  for (const FatalCase& c : cases) {
    SCOPED_TRACE(c.what);
    console.standardError.clear();
    dos::ClearFaults();
    if (c.fault) dos::InjectFault(*c.fault, 1, dos::kAccessDenied);
    std::array<char, 8> bytes{};
    std::optional<int> code;
    try {
      dos::CheckedFile file;
      file.OpenExisting("GAME\\a.dat");
      file.ReadBlock(bytes.data(), c.fault ? 4 : bytes.size());
      file.Close();
    } catch (const dos::HeadlessHalt& halt) {
      code = halt.code;
    }
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(console.standardError, c.report + "\n");
    EXPECT_EQ(*code, dos::DosNumber(c.fault ? dos::kAccessDenied : dos::kDiskReadError));
  }
}

// A report wider than the screen is broken between words rather than by the terminal: here the
// directory a missing file was looked for in, longer than a line, stands whole on a line of its
// own.
TEST_F(CheckedFileTest, AReportWiderThanTheScreenIsBrokenBetweenWords) {
  const std::string deep(70, 'd');
  dir.MakeDir(deep);
  const support::InDirectory inside(dir.Path(deep));
  std::optional<int> code;
  try {
    dos::CheckedFile file;
    file.OpenExisting("NONE.DAT");
  } catch (const dos::HeadlessHalt& halt) {
    code = halt.code;
  }
  EXPECT_EQ(code, dos::DosNumber(dos::kFileNotFound));
  EXPECT_EQ(console.standardError,
            "Runtime error 2: file not found (NONE.DAT in\n" + dos::CurrentHostDirectory() + ")\n");
}

}  // namespace
