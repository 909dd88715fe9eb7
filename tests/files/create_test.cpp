// The program's own files, its temporary and work files, as Create makes them: exclusively, never
// through a link and never over another file, whatever a directory made elsewhere holds under
// their names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files/dos_files.h"
#include "support/host_probe.h"
#include "support/scratch_dir.h"
#include "tests/files/files_fixture.h"

namespace {

using files_test::ScratchDirTest;

constexpr const char* kWork = "VAZIZIR.D~~";

class CreateTest : public ScratchDirTest {
 protected:
  // Outside the directory, where nothing the program does may reach.
  support::ScratchDir outside{support::ScratchDir::Enter::No, "outside"};
};

struct StandingRow {
  const char* what;
  // Puts something under the name; false when the host cannot make it (no links, no FIFOs).
  std::function<bool(const support::ScratchDir& dir, const support::ScratchDir& outside)> make;
  const char* taken;  // the name Create takes
  bool stays;         // what stood there is still there
};

TEST_F(CreateTest, TakesTheNameOrTheNextOfItsSeriesAndNeverWritesThroughWhatStandsThere) {
  const std::string victim = "a file of the user's, which no link may let the program cut";
  const StandingRow rows[] = {
      {"nothing", [](const support::ScratchDir&, const support::ScratchDir&) { return true; }, "VAZIZIR.D~~", false},
      {"a file a run left there",
       [](const support::ScratchDir& dir, const support::ScratchDir&) {
         dir.Write(kWork, "left over");
         return true;
       },
       "VAZIZIR.D~~", false},
      {"a read-only file a run left there",
       [](const support::ScratchDir& dir, const support::ScratchDir&) {
         dir.Write(kWork, "left over");
         dir.MakeReadOnly(kWork);
         return true;
       },
       "VAZIZIR.D~~", false},
      {"a directory",
       [](const support::ScratchDir& dir, const support::ScratchDir&) {
         dir.MakeDir(kWork);
         return true;
       },
       "VAZIZIR.D~1", true},
      {"a link to a file outside",
       [](const support::ScratchDir& dir, const support::ScratchDir& out) {
         return support::MakeSymbolicLink(out.Path("victim"), dir.Path(kWork));
       },
       "VAZIZIR.D~1", true},
      {"a link to where a file outside would be made",
       [](const support::ScratchDir& dir, const support::ScratchDir& out) {
         return support::MakeSymbolicLink(out.Path("made"), dir.Path(kWork));
       },
       "VAZIZIR.D~1", true},
      {"a FIFO", [](const support::ScratchDir& dir, const support::ScratchDir&) { return support::MakeFifo(dir.Path(kWork)); }, "VAZIZIR.D~1", true},
  };
  for (const StandingRow& row : rows) {
    SCOPED_TRACE(row.what);
    scratch().Clear();
    outside.Clear();
    outside.Write("victim", victim);
    if (!row.make(scratch(), outside)) continue;
    dos::File file;
    ASSERT_EQ(file.Create(kWork), dos::kOk);
    EXPECT_EQ(file.Name(), row.taken);
    ASSERT_EQ(file.WriteBlock("new", 3), dos::kOk);
    ASSERT_EQ(file.Close(), dos::kOk);
    EXPECT_EQ(scratch().Read(row.taken), "new");
    EXPECT_EQ(outside.Read("victim"), victim);
    EXPECT_FALSE(outside.Exists("made"));
    const std::vector<std::string> expected = row.stays ? std::vector<std::string>{row.taken, kWork}
                                                        : std::vector<std::string>{kWork};
    EXPECT_EQ(scratch().Names(), expected);
  }
}

TEST_F(CreateTest, ASeriesTakenWholeIsRefused) {
  for (const char* name : {"W.~~", "W.~1", "W.~2", "W.~3", "W.~4", "W.~5", "W.~6", "W.~7", "W.~8", "W.~9"}) {
    scratch().MakeDir(name);
  }
  dos::File file;
  EXPECT_EQ(file.Create("W.~~"), dos::kAccessDenied);
  EXPECT_EQ(scratch().Names().size(), 10u);
}

// A small file written whole goes through the next name of its series too, and its target gets
// the text; the link that stood in the way is left as it was.
TEST_F(CreateTest, AWholeFileIsWrittenPastALinkAtItsWorkName) {
  outside.Write("victim", "the user's");
  if (!support::MakeSymbolicLink(outside.Path("victim"), scratch().Path(kWork))) GTEST_SKIP() << "no links on this host";
  ASSERT_EQ(dos::WriteWholeFile("VAZIZIR.DAT", kWork, "record", dos::Whose::Program), dos::kOk);
  EXPECT_EQ(scratch().Read("VAZIZIR.DAT"), "record");
  EXPECT_EQ(outside.Read("victim"), "the user's");
  EXPECT_EQ(scratch().Names(), (std::vector<std::string>{"VAZIZIR.DAT", "VAZIZIR.D~~"}));
}

}  // namespace
